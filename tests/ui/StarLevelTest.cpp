// The star-level presentation and the star-level win screen, driven through the screen flow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreensFixture.h"
#include "sdk/publisher/PublisherSdk.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_StarLevelPresentation.h"
#include "ui/Canvas_StarLevelWin.h"
#include "ui/PointerUpDownButton.h"
#include "ui/StarRewardProgression.h"
#include "ui/UIController.h"

using namespace quorvin::mox;
using data::DataManager;
using engine::ui::RectTransform;
using ui::StarRewardProgression;
using ui::UIController;

namespace {

// Plays a star level's win and its presentation through the real screens, checking what shows,
// what is paid and what the publisher SDK records. The fixture enters play from the home screen;
// each test then starts a flow, steps frames and waits for the input lock to go before it taps or
// reads the settled state. Coins, skins and the SDK's recorder outlive a single flow, so the table
// test compares against values read just before each win.
std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

struct StarLevelTest : ::testing::Test {
  mox_test::ScreensScene game{TestName()};

  StarLevelTest() {
    game.StartAt(5);
    game.driver().TapOn(RectTransform::Ensure(game.screens().home.screen->m_Start->gameObject()));
  }
  // Turns the seconds into a whole number of frames to try: at 60 frames a second, 5 becomes about
  // 300. False means the lock outlasted them.
  bool WaitUntilUnlocked(float seconds) {
    return game.driver().StepUntil([] { return !UIController::IsLocked(); },
                                   static_cast<int>(seconds / game.driver().FrameTime()));
  }
  // Entries 0 to 2 are the levels' slots, entry 3 is the chest.
  std::vector<StarRewardProgression*>& Slots() { return game.screens().starLevelWin->m_StarRewardProgressions; }
  // A checkmark still fading in counts as dark, so the lit state is read after its tween.
  static bool Lit(const StarRewardProgression& slot) { return slot.m_Checkmark->color().a > 0.99f; }
  std::vector<bool> LitSlots() {
    std::vector<bool> lit;
    for (std::size_t i = 0; i < 3; ++i) lit.push_back(Lit(*Slots()[i]));
    return lit;
  }
  static std::vector<sdk::RecordedCall> Events(const std::string& id) {
    std::vector<sdk::RecordedCall> out;
    for (const auto& c : sdk::publisher::PublisherSdk::Recorder().Calls())
      if (c.call == "event" && c.args.at(0).second == id) out.push_back(c);
    return out;
  }
};

TEST_F(StarLevelTest, TheWinLightsTheLevelsSlotPaysItAndOpensTheChestEveryThirdLevel) {
  struct Case {
    // Zero-based, while the slots count from one: for index 4, 4 / 3 * 3 + 1 = 4 starts the
    // numbers "4", "5", "6", and 4 % 3 = 1 lights the middle slot.
    int index;
    bool everySkinOwned;
    std::vector<std::string> numbers;
    std::vector<bool> litBefore, litAfter;
    // 500 for the win; the chest adds 1000 only when no skin is left for it to give.
    int coins;
    bool chestOpens;
  };
  // Row order matters: the row for index 8 unlocks the star-level skins for good, so a chest
  // opened in a later row would have none to give.
  const Case cases[] = {
      {0, false, {"1", "2", "3"}, {false, false, false}, {true, false, false}, 500, false},
      {4, false, {"4", "5", "6"}, {true, false, false}, {true, true, false}, 500, false},
      {5, false, {"4", "5", "6"}, {true, true, false}, {true, true, true}, 500, true},
      {8, true, {"7", "8", "9"}, {true, true, false}, {true, true, true}, 500 + 1000, true},
      {12, false, {"13", "14", "15"}, {false, false, false}, {true, false, false}, 500, false},
  };
  ui::Canvas_StarLevelWin& screen = *game.screens().starLevelWin;
  StarRewardProgression& chest = *Slots()[3];
  const data::Level& last = *DataManager::GetBossLevel(0)->Levels.back();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    sdk::publisher::PublisherSdk::Recorder().Clear();
    if (c.everySkinOwned)
      for (const data::BaseSkin* skin : DataManager::GetLockedSkinsByUnlockMethod(data::SkinUnlockMethod::StarLevels))
        DataManager::UnlockAndEquipSkin(*skin);
    // Read before the win, since an opening chest unlocks this very skin and the same query would
    // then move past it. Null once all are owned.
    const data::BaseSkin* next = DataManager::GetNextLockedSkinByUnlockMethod(data::SkinUnlockMethod::StarLevels);
    const int coinsBefore = DataManager::PlayerData().Currency;

    game.flow().StartRoutine(game.flow().ToEndScreen(last, true, 90, {}, true, c.index));
    EXPECT_TRUE(UIController::IsLocked());
    // Lands between the screen's appearance and the new slot's lighting, while the earlier levels'
    // marks show alone.
    game.driver().StepSeconds(1.5f);
    EXPECT_TRUE(screen.GetCanvas().enabled());
    EXPECT_TRUE(game.inGame().GetCanvas().enabled()) << "the last cup stays beneath";
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Slots()[i]->m_StarText->text(), c.numbers[i]) << "slot " << i;
    EXPECT_EQ(LitSlots(), c.litBefore) << "the slot lights 2 s after the screen appears";
    EXPECT_EQ(chest.SkinToUnlock(), next);

    ASSERT_TRUE(WaitUntilUnlocked(5));
    game.driver().StepSeconds(StarRewardProgression::FADE_IN_DURATION);  // the colours' tweens end
    EXPECT_EQ(LitSlots(), c.litAfter);
    EXPECT_EQ(DataManager::PlayerData().Currency, coinsBefore + c.coins);
    EXPECT_EQ(chest.m_Chest->sprite() == chest.m_OpenedChestSprite, c.chestOpens);
    const bool skinGiven = c.chestOpens && next;
    EXPECT_EQ(chest.m_RewardObject->gameObject().activeSelf(), skinGiven);
    if (skinGiven) {
      EXPECT_TRUE(next->Unlocked());
      EXPECT_EQ(DataManager::PlayerData().GetEquippedSkin(next->Type()), next->name);
    }
    // Comparing the whole list also catches a second event. The level is sent as 10000 plus the
    // index, so 10004 for index 4.
    EXPECT_EQ(Events("self_InGame"), (std::vector<sdk::RecordedCall>{
                                         {"event", {{"id", "self_InGame"}, {"level", std::to_string(10000 + c.index)}}}}));
    // Takes the screen away so that the next row's enabled check can't pass on this row's
    // leftover.
    screen.Hide();
  }
}

TEST_F(StarLevelTest, OkAsksForTheInterstitialAndGoesBackToPlay) {
  int next = 0;
  engine::Subscription s = ui::Canvas_StarLevelWin::OnNextIntent.Subscribe([&] { ++next; });
  game.flow().StartRoutine(game.flow().ToEndScreen(*DataManager::GetBossLevel(0)->Levels.back(), true, 90, {}, true, 0));
  ASSERT_TRUE(WaitUntilUnlocked(5));
  game.driver().TapOn(RectTransform::Ensure(game.screens().starLevelWin->m_OKButton->gameObject()));
  EXPECT_EQ(next, 1);
  int actions = 0;
  game.flow().StarLevelWinToGame([&] { ++actions; });
  ASSERT_TRUE(WaitUntilUnlocked(2));
  EXPECT_EQ(actions, 1);
  EXPECT_FALSE(game.screens().starLevelWin->GetCanvas().enabled());
  EXPECT_TRUE(game.inGame().GetCanvas().enabled());
  // StartAt(5) is zero-based, so the displayed level is 6. The recorder isn't cleared in this
  // test: the loop searches all its calls, and |= keeps a match once found.
  bool asked = false;
  for (const auto& c : sdk::publisher::PublisherSdk::Recorder().Calls())
    asked |= c.call == "may_open" && c.args.at(0).second == "activity_win" && c.args.at(1).second == "6";
  EXPECT_TRUE(asked) << "\"activity_win\" at the displayed level";
}

TEST_F(StarLevelTest, ThePresentationShowsTheNumberAndLeavesOverTheBossLevel) {
  ui::Canvas_StarLevelPresentation& screen = *game.screens().starLevelPresentation;
  int starts = 0;
  engine::Subscription s = ui::Canvas_StarLevelPresentation::OnStartIntent.Subscribe([&] { ++starts; });
  game.flow().EndScreenToStarLevelPresentation(2, nullptr);
  EXPECT_EQ(screen.m_LevelIndex->text(), "3") << "set up before the fade";
  ASSERT_TRUE(WaitUntilUnlocked(3));
  EXPECT_TRUE(screen.GetCanvas().enabled());
  EXPECT_EQ(screen.transform().GetChild(0)->gameObject().GetComponent<engine::ui::Image>(), screen.m_Background);
  EXPECT_EQ(RectTransform::Ensure(screen.m_StartButton->gameObject()).localScale().x, 1);
  game.driver().TapOn(RectTransform::Ensure(screen.m_StartButton->gameObject()));
  EXPECT_EQ(starts, 1);

  int actions = 0;
  // Hidden first, so that finding it enabled below proves the transition showed it.
  game.inGame().Hide();
  game.flow().StarLevelPresentationToGame([&] { ++actions; });
  // At 0.5 s the action must not have run, at 0.7 s it must have, which pins it between the two.
  game.driver().StepSeconds(0.5f);
  EXPECT_EQ(actions, 0) << "header and star leave first";
  game.driver().StepSeconds(0.2f);
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(game.inGame().GetCanvas().enabled()) << "beneath the fading background";
  EXPECT_TRUE(screen.GetCanvas().enabled());
  ASSERT_TRUE(WaitUntilUnlocked(1));
  EXPECT_FALSE(screen.GetCanvas().enabled());
  EXPECT_EQ(screen.m_Background->alpha(), 0);
}

}  // namespace
