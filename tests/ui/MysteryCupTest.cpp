// The mystery cup over the win screen, through its buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreensFixture.h"
#include "sdk/publisher/PublisherSdk.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_MysteryCup.h"
#include "ui/PointerUpDownButton.h"

using namespace quorvin::mox;
using data::DataManager;
using data::SkinUnlockMethod;
using engine::ui::RectTransform;
using ui::Canvas_MysteryCup;

namespace {

std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// The constructor taps past home and waits for ads before a test body runs, so tests begin with a
// loaded bonus video. The completion handler is declared after the counter it increments, so the
// counter exists before it and outlives it.
struct MysteryCupTest : ::testing::Test {
  mox_test::ScreensScene game{TestName()};
  Canvas_MysteryCup& cup = *game.screens().mysteryCup;
  int completions = 0;
  engine::Subscription completion = Canvas_MysteryCup::OnCompletionIntent.Subscribe([this] { ++completions; });

  MysteryCupTest() {
    game.StartAt(5);
    Tap(game.screens().home.screen->m_Start->gameObject());
    game.driver().StepSeconds(3);  // the rewarded ads load
    // Drops what start-up recorded, so that Asked answers for the test's own calls.
    sdk::publisher::PublisherSdk::Recorder().Clear();
  }
  void Tap(engine::GameObject& o) { game.driver().TapOn(RectTransform::Ensure(o)); }
  bool Shown() { return cup.GetCanvas().enabled(); }
  static const data::BaseSkin* Next(SkinUnlockMethod m) { return DataManager::GetNextLockedSkinByUnlockMethod(m); }
  // Compares the call's name first and then the value of its first argument, whatever that
  // argument's key. A call of that name recorded without arguments would make at(0) throw, while
  // other calls are not looked into.
  static bool Asked(const std::string& call, const std::string& name) {
    for (const auto& c : sdk::publisher::PublisherSdk::Recorder().Calls())
      if (c.call == call && c.args.at(0).second == name) return true;
    return false;
  }
};

TEST_F(MysteryCupTest, WithBothSkinsGreatSlidesToTheBonusOffer) {
  struct Case {
    const char* what;
    bool watch;
  };
  // Both rounds share one scene and one record, so the skins are looked up afresh: the first round
  // unlocks both of its skins, and the second must work on the next locked pair.
  for (Case c : {Case{"watched", true}, Case{"declined", false}}) {
    SCOPED_TRACE(c.what);
    const data::BaseSkin* primary = Next(SkinUnlockMethod::MysteryBox);
    const data::BaseSkin* bonus = Next(SkinUnlockMethod::MysteryBoxPlus);
    ASSERT_TRUE(primary && bonus);
    DataManager::UnlockAndEquipSkin(*primary);  // the flow's part, before the screen shows
    cup.SetupAndShow(primary, bonus);
    EXPECT_EQ(cup.SkinsToShow(), 2);
    game.driver().StepSeconds(0.6f);
    EXPECT_TRUE(cup.m_PrimaryLidPanel->gameObject().activeSelf());
    EXPECT_FALSE(cup.m_SecondaryCupPanel->gameObject().activeSelf());

    Tap(cup.m_GreatButton->gameObject());
    game.driver().StepSeconds(0.4f);
    // With a bonus to offer, Great merely swaps the panels. Completion has to wait for the
    // player's answer to the offer.
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(cup.m_PrimaryLidPanel->gameObject().activeSelf());
    EXPECT_TRUE(cup.m_SecondaryCupPanel->gameObject().activeSelf());
    EXPECT_TRUE(cup.m_SecondaryRewardButton->gameObject().activeSelf()) << "the bonus ad is ready";

    Tap(c.watch ? cup.m_SecondaryRewardButton->gameObject() : cup.m_LoseSecondaryRewardButton->gameObject());
    // The wait is capped at one second more than the video. With frames of 1/60 s, a 5 s video
    // would allow about 360 frames; StepUntil ends sooner, on the first completion.
    const float video = static_cast<float>(sdk::publisher::PublisherSdk::RewardedSeconds()) + 1;
    game.driver().StepUntil([&] { return completions > 0; }, static_cast<int>(video / game.driver().FrameTime()));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Shown()) << "the flow hides it";
    EXPECT_EQ(bonus->Unlocked(), c.watch);
    // The next check reads the equipped slot of a single type, so it says something about the
    // bonus only if both skins share that type. The primary has held the slot since it was
    // equipped above, and declining leaves it there.
    ASSERT_EQ(primary->Type(), bonus->Type());
    EXPECT_EQ(DataManager::PlayerData().GetEquippedSkin(primary->Type()), c.watch ? bonus->name : primary->name)
        << "of one type: the bonus skin takes the primary's place";
    // Declining the video leads to a level_up request, and watching it does not, so a player who
    // has just seen a video is not asked again.
    EXPECT_EQ(Asked("may_open", "level_up"), !c.watch);
    // Readies the next round: the counter back to zero, a bonus video loaded again, and no old
    // calls left for Asked to find.
    completions = 0;
    game.driver().StepSeconds(3);  // a watched video loads again
    sdk::publisher::PublisherSdk::Recorder().Clear();
  }
}

TEST_F(MysteryCupTest, WithOnlyThePrimarySkinGreatEndsIt) {
  const data::BaseSkin* primary = Next(SkinUnlockMethod::MysteryBox);
  // A null bonus means one skin to show, so Great has no offer to slide to and completes on the
  // tap, with no further stepping needed.
  cup.SetupAndShow(primary, nullptr);
  game.driver().StepSeconds(0.6f);
  EXPECT_EQ(cup.SkinsToShow(), 1);
  Tap(cup.m_GreatButton->gameObject());
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(Asked("close", "load_msg")) << "the bottom native ad leaves with it";
}

TEST_F(MysteryCupTest, WithNoSkinItWarnsAndHidesAtOnce) {
  // With both skins null the screen logs a warning and hides without raising OnCompletionIntent,
  // so code that waits for a completion gets none on this path.
  cup.SetupAndShow(nullptr, nullptr);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(game.Logged(engine::LogType::Warning, "[Mystery Cup]"),
            std::vector<std::string>{"[Mystery Cup] Trying to show mystery cup canvas but there's no more skin to show. "
                                     "Hiding instead"});
}

}  // namespace
