// The win screen's sequence on the real screens, driven as the game controller drives it, with
// the player's taps on its real buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreensFixture.h"
#include "sdk/publisher/PublisherSdk.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_Win.h"
#include "ui/MoneyWidget.h"
#include "ui/PointerUpDownButton.h"

using namespace quorvin::mox;
using data::DataManager;
using engine::ui::RectTransform;
using sdk::publisher::PublisherSdk;
using ui::Canvas_Win;

namespace {

// Plays won levels on the real screens and checks what the win screen shows, pays and raises. The
// WinScreenTest fixture starts a level, and its Win() then runs the validation and the end-screen
// routine in the game controller's order. The tests first edit the live player record, then call
// Win(), then read labels, button states, the record and the counters fed by the screen's intents.
// The record and the publisher SDK are reached through static calls, so each test sets the values
// it depends on before it wins. A separate test without the fixture checks the message for a
// missing reference.
std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// The order of the members matters: win is taken from game, so game has to be built first. The
// subscriptions come after the counters they write to and are destroyed before them.
struct WinScreenTest : ::testing::Test {
  mox_test::ScreensScene game{TestName()};
  Canvas_Win& win = *game.screens().win.screen;
  int next = 0, chest = 0, star = 0, full = 0;
  engine::SubscriptionBag intents;

  explicit WinScreenTest(int level = 1) {
    intents += Canvas_Win::OnNextLevelIntent.Subscribe([this] { ++next; });
    intents += Canvas_Win::OnChestRoomIntent.Subscribe([this] { ++chest; });
    intents += Canvas_Win::OnStarLevelIntent.Subscribe([this] { ++star; });
    intents += Canvas_Win::OnSecretCup100Percent.Subscribe([this] { ++full; });
    game.StartAt(level);
    game.driver().TapOn(*RectTransform::Of(game.screens().home.screen->m_Start->gameObject()));
    game.driver().StepSeconds(2.5f);  // the rewarded videos load
  }
  // A reference to the live record, so what a test assigns through it is what the game reads next.
  static data::PlayerData& Record() { return DataManager::PlayerData(); }

  // What the game controller does on a won level, up to the end of the win sequence.
  void Win(int coins = 95) {
    // Kept before NextLevel() moves the record on, because the end screen is about the level just
    // won. From Level 1 the routine gets index 1, which the screen shows as "Level 2".
    const int levelIndex = Record().Level;
    game.flow().StartValidation(DataManager::GetRank(90), {}, 90, coins);
    Record().NextLevel();
    auto id = game.flow().StartRoutine(
        game.flow().ToEndScreen(*DataManager::GetLevel(levelIndex), true, 90, {}, false, levelIndex));
    // Runs until the routine has ended, with a limit of 1200, so callers see the finished screen.
    // ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(game.driver().StepUntil([&] { return !game.flow().IsRoutineRunning(id); }, 60 * 20));
  }
  // Shown at full size, on a shown screen.
  static bool Visible(const engine::Component& c) {
    // Being active is not enough, as a button can be active while still scaled down. The limit of
    // 0.99 leaves room for rounding at the end of the scaling.
    return ui::BaseCanvas::IsObjectActive(c.gameObject()) && c.transform().localScale().x > 0.99f;
  }
  void Tap(const engine::Component& c) { game.driver().TapOn(*RectTransform::Of(c.gameObject())); }
  // The player closes the interstitials that the buttons open.
  static void CloseAds() {
    // The names are copied first, so the second loop does not walk the SDK's list while Dismiss
    // may be changing it.
    std::vector<std::string> open;
    for (const auto& ad : PublisherSdk::Shown())
      if (ad.kind == sdk::publisher::PlacementKind::Interstitial) open.emplace_back(ad.name);
    for (const auto& name : open) PublisherSdk::Dismiss(name);
  }
  std::string Text(const engine::ui::Label* label) const { return label->text(); }
};

TEST_F(WinScreenTest, AWonLevelPaysItsCoinsOnceAndTheCounterShowsTheBalance) {
  Record().Currency = 40;
  Win(95);
  // The 40 coins held before and the 95 of this win; a second payment would give 230.
  EXPECT_EQ(Record().Currency, 135);
  EXPECT_EQ(Text(game.screens().win.coins->gameObject().GetComponent<engine::ui::Label>()), "135");
  EXPECT_EQ(Text(win.m_MoneyGainText), std::string("+95 ") + ui::UIController::COIN_SPRITE_TAG);
  EXPECT_EQ(Text(win.m_RankText), "Rank: " + DataManager::GetRank(90).Text);
  EXPECT_EQ(Text(win.m_LevelText), "Level 2") << "the level just won";
  EXPECT_FALSE(game.inGame().GetCanvas().enabled()) << "hidden once the background is opaque";
}

TEST_F(WinScreenTest, TheWayForwardFollowsTheCycleAndTheKeys) {
  struct Case {
    const char* what;
    int level;
    int keys;
    bool fastAdReady;
    const char* button;  // the one shown at full size, or none
    bool rays;
    const char* tapped;  // what leads on
  };
  // The level is the index before the win, so 3 and 7 are the fourth and the eighth win, and both
  // end a round of four. The sixth win, index 5, leads to the chest room because of its three
  // keys.
  const Case cases[] = {
      {"first win", 0, 0, true, "NextLevelButton", false, "NextLevelButton"},
      {"second win", 1, 0, true, "NextLevelButton", false, "NextLevelButton"},
      {"third win", 2, 2, true, "NextLevelButton", false, "NextLevelButton"},
      {"fourth win, star ad ready", 3, 0, true, "StarLevelButton", true, "NoNeedButton"},
      {"fourth win, no star ad", 7, 0, false, nullptr, true, "NoNeedButton"},
      {"three keys", 5, 3, true, "ChestRoomButton", false, "ChestRoomButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one scene, so the counters and the record are set again before each win.
    next = chest = 0;
    Record().Level = c.level;
    Record().Keys = c.keys;
    if (!c.fastAdReady) PublisherSdk::Open("fast_mfzs");  // on screen, so not loaded
    Win();
    if (!c.fastAdReady) PublisherSdk::Dismiss("fast_mfzs");
    std::vector<std::string> shown;
    for (const ui::PointerUpDownButton* b : {win.m_NextLevelButton, win.m_StarLevelButton, win.m_ChestRoomButton})
      if (Visible(*b)) shown.push_back(b->gameObject().name());
    // Comparing the whole list checks both that the expected button is there and that neither of
    // the others has reached full size.
    EXPECT_EQ(shown, c.button ? std::vector<std::string>{c.button} : std::vector<std::string>{});
    EXPECT_EQ(win.m_StarLevelRays->activeInHierarchy(), c.rays);
    EXPECT_EQ(win.m_NoNeedButton->gameObject().activeInHierarchy(), c.rays) << "the no-need button after a fourth win";
    const std::string tapped = c.tapped;
    if (tapped == "NoNeedButton")
      Tap(*win.m_NoNeedButton);
    else
      Tap(tapped == "ChestRoomButton" ? *win.m_ChestRoomButton : *win.m_NextLevelButton);
    CloseAds();
    // The no-need button leads on to the next level just as the next-level button does, so only
    // the chest case leaves this count at 0.
    EXPECT_EQ(next, tapped == "ChestRoomButton" ? 0 : 1);
    EXPECT_EQ(chest, tapped == "ChestRoomButton" ? 1 : 0);
  }
}

TEST_F(WinScreenTest, TheNoNeedButtonComesTwoSecondsAfterTheWayForward) {
  Record().Level = 3;
  DataManager::UnlockAll();  // no mystery gauge: the wait starts after the buttons
  const int levelIndex = Record().Level;
  // The steps of Win() are written out here because Win() waits for the routine to end, and this
  // test has to look while it is still running.
  game.flow().StartValidation(DataManager::GetRank(90), {}, 90, 60);
  Record().NextLevel();
  game.flow().StartRoutine(game.flow().ToEndScreen(*DataManager::GetLevel(3), true, 90, {}, false, levelIndex));
  // 0.5 + 0.25 + 0.75 + 0.3 + 0.9 + 3 x 0.3 + 0.5 s to the way forward, then 2 s.
  game.driver().StepSeconds(4.05f + 1.9f);
  EXPECT_FALSE(win.m_NoNeedButton->gameObject().activeInHierarchy());
  // The pauses listed above add up to 4.1 s, so the button is due at 6.1 s. The first look is at
  // 5.95 s and this wait brings the second to 6.15 s.
  game.driver().StepSeconds(0.2f);
  EXPECT_TRUE(win.m_NoNeedButton->gameObject().activeInHierarchy());
}

TEST_F(WinScreenTest, TheStarLevelButtonCostsARewardedVideo) {
  Record().Level = 3;
  Win();
  Tap(*win.m_StarLevelButton);
  // The tap alone must not raise the intent; it comes only once the video has run its length.
  EXPECT_EQ(star, 0);
  game.driver().StepSeconds(static_cast<float>(PublisherSdk::RewardedSeconds() + 0.5f));
  EXPECT_EQ(star, 1);
}

TEST_F(WinScreenTest, TheMysteryGaugeFillsByATenthAndOpensTheCupAtTheTenthWin) {
  struct Case {
    int wonBefore;  // wins already counted in the gauge
    int events;
    float progression;  // afterwards
    const char* label;
  };
  // The middle case has four wins counted, and the fifth brings the gauge to 0.5. In the last one
  // the tenth win raises the event and sets the stored value back to 0, while the label still
  // reads 100%.
  for (Case c : {Case{0, 0, 0.1f, "10%"}, Case{4, 0, 0.5f, "50%"}, Case{9, 1, 0, "100%"}}) {
    SCOPED_TRACE(c.wonBefore);
    full = 0;
    Record().SecretCupProgression = 0;
    for (int i = 0; i < c.wonBefore; ++i) Record().IncreaseSecretCupProgression();
    // Win() moves the level on, so it is put back to keep each round the same apart from the
    // gauge.
    Record().Level = 1;
    Win();
    EXPECT_EQ(full, c.events);
    EXPECT_FLOAT_EQ(Record().SecretCupProgression, c.progression);
    EXPECT_EQ(Text(win.m_SecretCupFillText), c.label);
    // At 100 % the header comes back for the mystery cup's screen.
    EXPECT_EQ(win.m_SecretCupContainer->gameObject().activeInHierarchy(), c.events == 0);
  }
  Record().Level = 1;
  Win();
  EXPECT_EQ(Text(win.m_SecretCupFillText), "10%") << "a new round after the mystery cup";
}

TEST_F(WinScreenTest, WithNoMysterySkinLeftTheGaugeStaysAway) {
  DataManager::UnlockAll();
  ASSERT_FALSE(DataManager::HasRemainingMysterySkinToUnlock());
  Win();
  EXPECT_FALSE(win.m_SecretCupContainer->gameObject().activeInHierarchy());
  EXPECT_TRUE(win.m_LevelClearContainer->gameObject().activeInHierarchy());
  // Such a win is not counted in the gauge at all, as opposed to being counted and merely not
  // shown.
  EXPECT_EQ(Record().SecretCupProgression, 0);
}

TEST_F(WinScreenTest, TheRewardedOfferPaysFourTimesOnceAndHides) {
  Record().Currency = 0;
  Win(80);
  ASSERT_TRUE(Visible(*win.m_RewardedVideo));
  Tap(*win.m_RewardedVideo);
  game.driver().StepSeconds(static_cast<float>(PublisherSdk::RewardedSeconds() + 0.5f));
  // The win itself pays 80 and the offer adds four times that, 320, which makes 400.
  EXPECT_EQ(Record().Currency, 80 + 4 * 80);
  EXPECT_FALSE(win.m_RewardedTransform->gameObject().activeInHierarchy());
  game.driver().StepSeconds(3);
  EXPECT_EQ(Record().Currency, 400) << "paid once";

  Win(80);
  EXPECT_TRUE(Visible(*win.m_RewardedVideo) && win.m_RewardedTransform->localScale().x > 0.99f)
      << "offered again on the next win";
}

TEST_F(WinScreenTest, TheReportedPlayTimeStopsAtFiveMinutes) {
  // Ten minutes are 600 seconds, well past the limit, so the reported value has to be cut to 300.
  // The clock may count in finer units than microseconds, and those do not convert by themselves,
  // hence the floor.
  Record().dateTime =
      std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now()) - std::chrono::minutes(10);
  Win();
  std::vector<std::string> times;
  for (const auto& call : PublisherSdk::Recorder().Calls())
    if (call.call == "event" && call.args.size() == 2 && call.args[1].first == "time")
      times.push_back(call.args[1].second);
  // Comparing the whole list also checks that the time was reported exactly once.
  EXPECT_EQ(times, std::vector<std::string>{"300"});
}

TEST(WinScreenAssembly, AMissingReferenceNamesTheScreenAndTheReference) {
  mox_test::ScreensScene game(TestName());
  Canvas_Win& win = *game.screens().win.screen;
  // Shows that the scene is complete as built, so the error below can come only from the reference
  // cleared next.
  EXPECT_NO_THROW(win.CheckReferences());
  win.m_InGameCup = nullptr;
  // Caught by hand and not with EXPECT_THROW because the text is checked as well. An exception of
  // a type other than logic_error passes this handler and fails the test.
  try {
    win.CheckReferences();
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "[Canvas_Win] m_InGameCup is not set");
  }
}

}  // namespace
