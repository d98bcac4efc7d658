// The back key over the whole game: one press closes what is on top, by the screen's own way out,
// and never where a screen has none; with nothing on top it asks before quitting.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/AutoPlayer.h"
#include "core/support/GameSceneTest.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "publisher/PimloManager.h"
#include "sdk/publisher/StandInAdPresenter.h"
#include "ui/Canvas_ChestRoom.h"
#include "ui/Canvas_MysteryCup.h"
#include "ui/Canvas_Rate.h"
#include "ui/Canvas_SettingsMenu.h"
#include "ui/Canvas_SkinMenu.h"
#include "ui/Canvas_Win.h"
#include "ui/ChestRoomButton.h"
#include "ui/ErrorDisplayer.h"
#include "ui/PointerUpDownButton.h"
#include "ui/SkinAccessButton.h"
#include "ui/SkinPage.h"
#include "ui/SkinScrollRect.h"
#include "ui/UnlockSkinButton.h"

namespace {

namespace ui = quorvin::mox::ui;
using quorvin::mox::core::AutoPlayer;
using quorvin::mox::core::LevelReport;
using quorvin::mox::data::DataManager;

// A screen counts as shown when its object is active and its canvas is enabled; either one alone
// is not enough.
bool Shown(ui::BaseCanvas* screen) { return screen->gameObject().activeInHierarchy() && screen->GetCanvas().enabled(); }
bool Up(const engine::GameObject& o) { return o.activeInHierarchy(); }

// Each case goes through Start, an opening action and then a row of PressBack calls, with OnTop
// read before the first press and after each one.
struct BackKeyTest : mox_test::GameSceneTest {
  // What the player sees on top, read from the screens themselves.
  std::string OnTop() {
    auto& notices = *app->engine().scene().FindObjectOfType<ui::ErrorDisplayer>();
    // Several of these are up at once, so the order of the checks is the stacking order from the
    // top down. Settings over the game, for example, must be reported before the in-game screen
    // that is still shown beneath them.
    if (Up(*game.pimlo->ExitPanel)) return "quit dialog";
    if (Up(game.pimlo->Tip->gameObject())) return "tip";
    if (Up(notices.m_ErrorObject->gameObject())) return "notice";
    if (Shown(game.rate)) return "rating";
    if (Shown(game.mysteryCup))
      return Up(game.mysteryCup->m_SecondaryCupPanel->gameObject()) ? "mystery cup bonus" : "mystery cup";
    if (Shown(game.settingsMenu)) return Up(*game.settingsMenu->fkPanel) ? "feedback" : "settings";
    if (Shown(game.skinMenu)) {
      // Pages count from zero, and the first one is reported as plain "shop"; page index 2 gives
      // "shop page 2".
      const int page = game.skinMenu->m_PageRoll->CurrentPage();
      return page ? "shop page " + std::to_string(page) : "shop";
    }
    if (Shown(game.chestRoom)) return "chest room";
    if (Shown(game.win)) return "win";
    return Shown(game.inGame) ? "in-game" : "nothing";
  }
  // Slides, pops and fades run to their end; the quit dialog stops game time, so frames only pass.
  void Settle() {
    // Whether the lock was released in time is not checked here; a screen that stays locked shows
    // up as a wrong name from OnTop.
    StepUntil([] { return !ui::UIController::IsLocked(); }, 10);
    driver->StepSeconds(0.5f);
  }
  // The press is queued first and the game sees it in the following frame; settling afterwards
  // lets a closing slide finish before the screens are read.
  void PressBack() {
    engine::Input::PressBack();
    driver->Step();
    Settle();
  }
  void Start(const std::function<void(PlayerData&)>& prepare) {
    StartGame(Shipped(), [&](PlayerData& r) {
      r.Level = 5;  // past the taught levels
      r.HasSeenShopTutorial = true;
      // A case with nothing to prepare passes an empty function, and calling that would throw.
      if (prepare) prepare(r);
    });
    LeaveHome();
  }
  void OpenShop() {
    Tap(game.inGame->m_SkinAccessButton->gameObject());
    Settle();
  }
  void OpenSettings() {
    Tap(game.inGame->m_SettingsButton->gameObject());
    Settle();
  }
  void Win() {
    AutoPlayer player(*driver);
    auto report = player.PlayLevel();
    // A fatal assertion leaves just this function, and it needs a void return type. That is why
    // the report goes into a member and why the case loop asks HasFatalFailure after opening.
    ASSERT_TRUE(report && report->win) << player.StopReason();
    won = *report;
  }

  std::optional<LevelReport> won;  // the level won on the way to the case, if any
};

TEST_F(BackKeyTest, EachPressClosesWhatIsOnTopOnlyByAWayOutTheScreenOffers) {
  struct Case {
    const char* what;
    std::function<void(PlayerData&)> prepare;
    std::function<void(BackKeyTest&)> open;
    // The number of presses follows from this list: three entries mean one reading before any
    // press and two presses.
    std::vector<std::string> seen;  // before the first press, then after each press
  };
  const std::vector<Case> cases{
      {"nothing over the game", {}, [](BackKeyTest&) {}, {"in-game", "quit dialog", "in-game"}},
      {"settings", {}, [](BackKeyTest& t) { t.OpenSettings(); }, {"settings", "in-game", "quit dialog"}},
      {"settings still sliding in: the slide's lock holds the key",
       {},
       [](BackKeyTest& t) {
         // One frame and no Settle, so the first reading catches the slide under way. The first
         // press is then swallowed, but PressBack waits for the slide to end, and the second press
         // closes the settings.
         t.Tap(t.game.inGame->m_SettingsButton->gameObject());
         t.driver->Step();
       },
       {"settings", "settings", "in-game"}},
      {"feedback panel over settings",
       {},
       [](BackKeyTest& t) {
         t.OpenSettings();
         t.game.settingsMenu->fkPanel->SetActive(true);  // as the feedback button opens it
       },
       {"feedback", "settings", "in-game"}},
      {"notice over the shop",
       {},
       [](BackKeyTest& t) {
         t.OpenShop();
         ui::ErrorDisplayer::DisplayCurrencyError();
         t.driver->Step();
       },
       {"notice", "shop", "in-game"}},
      {"publisher's tip over the game",
       {},
       [](BackKeyTest& t) {
         t.game.pimlo->ShowTip("tip");
         t.driver->Step();
       },
       {"tip", "in-game", "quit dialog"}},
      {"shop on a later page",
       {},
       [](BackKeyTest& t) {
         t.OpenShop();
         ui::SkinScrollRect& roll = *t.game.skinMenu->m_PageRoll;
         // Two page steps from the left edge put the roll on page index 2. Back returns to the
         // first page before it closes the shop, hence the extra entry.
         roll.SetNormalizedPosition({2 * roll.PageNormalizedStep(), 0});
         t.driver->Step();
       },
       {"shop page 2", "shop", "in-game"}},
      {"shop during a roulette: nothing until the skin is won",
       [](PlayerData& r) { r.Currency = 100000; },
       [](BackKeyTest& t) {
         t.OpenShop();
         auto& page = *t.app->engine().scene().FindObjectOfType<ui::SkinPage>();
         // The page found must be the first in the roll, the one on screen, or the tap below would
         // miss its unlock button.
         ASSERT_EQ(page.transform().GetSiblingIndex(), 0);
         // No Settle here, so the first press falls while the roulette runs. The wait inside that
         // press lets it finish, and the second press can close the shop.
         t.Tap(page.m_UnlockButton->gameObject());
       },
       {"shop", "shop", "in-game"}},
      {"rating over the win screen",
       {},
       [](BackKeyTest& t) {
         t.Win();
         // Raised directly, so the case doesn't depend on when the win screen itself would ask for
         // a rating. The win screen has no way out for back, which is why the last press brings up
         // the quit dialog.
         ui::Canvas_Win::OnRateRequested.Raise();
         t.Settle();
       },
       {"rating", "win", "quit dialog"}},
      {"mystery cup with a bonus skin over the win screen",
       [](PlayerData& r) { r.SecretCupProgression = 0.9f; },
       [](BackKeyTest& t) {
         // The gauge starts at 0.9, so this one win is enough to fill it and open the mystery cup.
         t.Win();
         ASSERT_TRUE(t.StepUntil([&t] { return Shown(t.game.mysteryCup); }, 10));
         t.Settle();
       },
       {"mystery cup", "mystery cup bonus", "win"}},
      {"chest room with keys to spend: no way out", [](PlayerData& r) { r.Keys = DataManager::CHEST_KEY_COUNT; },
       [](BackKeyTest& t) {
         // With keys left, back neither closes the room nor brings up the quit dialog, so all
         // three readings are the same.
         t.game.gameController->GameToChestRoom();
         t.Settle();
       },
       {"chest room", "chest room", "chest room"}},
      {"chest room once its keys are spent", [](PlayerData& r) { r.Keys = DataManager::CHEST_KEY_COUNT; },
       [](BackKeyTest& t) {
         t.game.gameController->GameToChestRoom();
         t.Settle();
         // One chest is opened per key, with a wait after each so that the next tap doesn't fall
         // into the reward's animation.
         for (int i = 0; i < ui::Canvas_ChestRoom::KEYS_PER_BATCH; ++i) {
           t.Tap(t.game.chestRoom->Buttons().at(static_cast<std::size_t>(i))->gameObject());
           t.Settle();
         }
         // The no-thanks button grows in once the keys are gone, and back has a way out from then
         // on. A scale above 0.99 means it has all but reached full size.
         ASSERT_TRUE(t.StepUntil([&t] { return t.game.chestRoom->m_NoThanksButton->transform().localScale().x > 0.99f; }, 5));
       },
       {"chest room", "in-game"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    won.reset();
    Start(c.prepare);
    c.open(*this);
    // An assertion that failed inside the opening lambda returned from that lambda alone, so the
    // test has to stop here itself.
    if (HasFatalFailure()) return;
    std::vector<std::string> seen{OnTop()};
    for (std::size_t press = 1; press < c.seen.size(); ++press) {
      PressBack();
      seen.push_back(OnTop());
    }
    // The whole sequence is compared at once, so a failure prints every screen on the way and not
    // just the first wrong one.
    EXPECT_EQ(seen, c.seen);
  }
}

// Back only ever closes: the built-in player, which never presses it, plays on from wherever it left the game.
TEST_F(BackKeyTest, TheBuiltInPlayerPlaysOnFromWhereBackLeftTheGame) {
  Start([](PlayerData& r) { r.SecretCupProgression = 0.9f; });
  Win();
  ASSERT_TRUE(StepUntil([this] { return Shown(game.mysteryCup); }, 10));
  Settle();
  // Counted with the cup already open, so the given skin has to be in the record by now for the
  // equality below to hold.
  const auto skins = DataManager::PlayerData().UnlockedSkins.size();
  PressBack();
  PressBack();  // the given skin acknowledged, the bonus one declined
  ASSERT_EQ(OnTop(), "win");
  EXPECT_EQ(DataManager::PlayerData().UnlockedSkins.size(), skins) << "declining gives nothing more";
  // The decline's interstitial, closed as a player closes it.
  auto* ads = app->engine().scene().FindObjectOfType<sdk::publisher::StandInAdPresenter>();
  const auto* ad = ads ? ads->ViewOf(ui::Canvas_MysteryCup::DECLINE_PLACEMENT) : nullptr;
  ASSERT_TRUE(ad && ad->root);
  Tap(ad->root->transform().Find("Panel/Close")->gameObject());
  AutoPlayer player(*driver);
  // The level was won by another AutoPlayer inside Win, so this one needs that report to know what
  // it is moving on from.
  ASSERT_TRUE(player.MoveOn(*won)) << player.StopReason();
  ASSERT_TRUE(StepUntil([this] { return !Intro() && !ui::UIController::IsLocked(); }, 10));
  OpenSettings();
  PressBack();
  ASSERT_EQ(OnTop(), "in-game");
  auto next = player.PlayLevel();
  ASSERT_TRUE(next && next->win) << player.StopReason();
  EXPECT_EQ(next->level, won->level + 1);
}

}  // namespace
