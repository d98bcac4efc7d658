// The lose screen's sequence on the real screens, driven as the game controller drives it, with
// the player's taps on its real buttons.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreensFixture.h"
#include "sdk/publisher/PublisherSdk.h"
#include "ui/Canvas_Lose.h"
#include "ui/Canvas_Main.h"
#include "ui/LoseRecipeGauge.h"
#include "ui/PointerUpDownButton.h"

using namespace quorvin::mox;
using data::DataManager;
using engine::ui::RectTransform;
using sdk::publisher::PublisherSdk;
using ui::Canvas_Lose;

namespace {

// Plays lost levels through the real flow, then checks what the lose screen shows and which events
// its buttons raise. The fixture starts the game, leaves home and waits for the rewarded videos;
// its tests then call Lose, which sets up a level, starts validation and steps time until the
// end-screen routine finishes. Only after that do they read gauges and text or tap buttons.
// Lambdas subscribed to the screen's static events count them in the fixture. The last test builds
// its own scene and checks the missing-reference error without playing.
std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// The first authored or generated level whose target has more than three ingredients, or two or three.
int LevelWithTargets(bool moreThanThree) {
  // Levels are tried in order from 0 to 59. A level with a single target matches neither request,
  // because the plain case wants exactly two or three.
  for (int i = 0; i < 60; ++i) {
    const std::size_t n = DataManager::GetLevel(i)->GetTargetProportions().size();
    if (moreThanThree ? n > 3 : n == 2 || n == 3) return i;
  }
  throw std::out_of_range("no such level");
}

// Member order matters: game is built before lose binds to its screen, and intents, declared last,
// is destroyed first, before the counters its lambdas write to.
struct LoseScreenTest : ::testing::Test {
  mox_test::ScreensScene game{TestName()};
  Canvas_Lose& lose = *game.screens().lose.screen;
  int retry = 0, giveUp = 0, skipped = 0, bossRetried = 0;
  engine::SubscriptionBag intents;

  LoseScreenTest() {
    intents += Canvas_Lose::OnRetryIntent.Subscribe([this] { ++retry; });
    intents += Canvas_Lose::OnBossLevelGiveUpIntent.Subscribe([this] { ++giveUp; });
    intents += Canvas_Lose::OnLevelSkipped.Subscribe([this] { ++skipped; });
    intents += Canvas_Lose::OnBossLevelRetried.Subscribe([this] { ++bossRetried; });
    game.StartAt(1);
    game.driver().TapOn(*RectTransform::Of(game.screens().home.screen->m_Start->gameObject()));
    game.driver().StepSeconds(2.5f);  // the rewarded videos load
  }

  // What the game controller does on a lost level, up to the end of the lose sequence; the
  // sequence's length in seconds.
  double Lose(int levelIndex, float grade, const data::IngredientProportions& poured, bool isBossLevel = false) {
    // The record's level, the level set up and the index given to the routine all have to name the
    // same level; rank and gold both come from the one grade.
    DataManager::PlayerData().Level = levelIndex;
    const data::Level& level = *DataManager::GetLevel(levelIndex);
    game.SetupLevel(level, isBossLevel);
    game.flow().StartValidation(DataManager::GetRank(grade), poured, grade, DataManager::GetGold(grade));
    const double start = engine::Time::GameTime();
    auto id = game.flow().StartRoutine(game.flow().ToEndScreen(level, false, grade, poured, isBossLevel, levelIndex));
    // EXPECT rather than ASSERT, since the ASSERT macros can't be used in a function that returns
    // a value. A sequence that runs too long is reported as a failure and the time spent is still
    // returned.
    EXPECT_TRUE(game.driver().StepUntil([&] { return !game.flow().IsRoutineRunning(id); }, 60 * 30));
    return engine::Time::GameTime() - start;
  }
  std::vector<ui::LoseRecipeGauge*> Gauges() {
    return lose.m_RecipeGaugeColumns->gameObject().GetComponentsInChildren<ui::LoseRecipeGauge>();
  }
  // A button may be active but still scaled down, so both must hold; a scale of 0.5 counts as not
  // shown.
  static bool Shown(const engine::Component& c) {
    return c.gameObject().activeInHierarchy() && c.transform().localScale().x > 0.99f;
  }
};

TEST_F(LoseScreenTest, FourTargetsOrMoreTakeTwoColumnsAndTheSmallCross) {
  struct Case {
    bool moreThanThree;
    float left, right;
  };
  for (Case c : {Case{false, 100, 140}, Case{true, 23, 23}}) {
    SCOPED_TRACE(c.moreThanThree ? "more than three" : "three or fewer");
    const int index = LevelWithTargets(c.moreThanThree);
    const data::IngredientProportions targets = DataManager::GetLevel(index)->GetTargetProportions();
    // The smallest share's ingredient all alone: it is far too much, the others are missing.
    const data::Ingredient* smallest = targets.begin()->first;
    // The strict comparison keeps the first of equal shares. With shares of 0.5, 0.3 and 0.2, the
    // 0.2 ingredient is poured at 1.0 and the other two at 0.0.
    for (const auto& [ingredient, share] : targets)
      if (share < targets.at(smallest)) smallest = ingredient;
    data::IngredientProportions poured;
    for (const auto& [ingredient, share] : targets) poured.TryInsert(ingredient, ingredient == smallest ? 1.0f : 0.0f);
    Lose(index, 30, poured);

    EXPECT_EQ(lose.m_RecipeGaugeColumns->transform().GetChild(1)->gameObject().activeSelf(), c.moreThanThree);
    EXPECT_EQ(lose.m_RecipeGaugeColumns->padding().left, c.left);
    EXPECT_EQ(lose.m_RecipeGaugeColumns->padding().right, c.right);
    const std::vector<ui::LoseRecipeGauge*> gauges = Gauges();
    ASSERT_GE(gauges.size(), targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const ui::LoseRecipeGauge& g = *gauges[i];
      // Gauge i is paired with the i-th target, so the gauges have to come in the order of the
      // targets.
      const bool tooMuch = (targets.begin() + static_cast<std::ptrdiff_t>(i))->first == smallest;
      const engine::SpritePtr expected = c.moreThanThree ? g.m_IncorrectCrossSmall
                                         : tooMuch       ? g.m_IncorrectCrossTooMuch
                                                         : g.m_IncorrectCrossMissing;
      EXPECT_EQ(g.m_CheckMark->sprite(), expected) << "gauge " << i;
    }
  }
}

TEST_F(LoseScreenTest, TheMatchCountsUpToTheGradeAtFiftyPointsASecond) {
  const int index = LevelWithTargets(false);
  // The run at grade 0 is the baseline: subtracting its length cancels what both sequences share
  // and leaves the count alone.
  const double atZero = Lose(index, 0, {});
  EXPECT_EQ(lose.m_AccuracyText->text(), "Match: 0%");
  const double atForty = Lose(index, 40.7f, {});
  // 40.7 has to be cut down to 40; rounding would give 41.
  EXPECT_EQ(lose.m_AccuracyText->text(), "Match: 40%");
  // 40.7 points at 50 a second take 0.814 seconds; the tolerance is two frames at 60 a second,
  // about 0.033.
  EXPECT_NEAR(atForty - atZero, 40.7 / 50, 2.0 / 60) << "a grade of 0 shows at once";
}

TEST_F(LoseScreenTest, TheWaysOnDependOnTheLevelAndTheReadyVideos) {
  struct Case {
    const char* what;
    bool boss;
    bool adReady;
  };
  const int index = LevelWithTargets(false);
  for (Case c : {Case{"normal level", false, true}, Case{"normal level, no video", false, false},
                 Case{"boss level", true, true}, Case{"boss level, no video", true, false}}) {
    SCOPED_TRACE(c.what);
    // All four cases share one fixture, so the tap counts start again from zero for each.
    retry = giveUp = 0;
    const char* video = c.boss ? "level_fail_mfzs" : "pass_mfzs";
    if (!c.adReady) PublisherSdk::Open(video);  // on screen, so not loaded
    Lose(index, 20, {}, c.boss);
    if (!c.adReady) {
      // The sequence ran while the video was open. Closing it now must not bring the video's
      // button back, as the checks below still expect it hidden.
      PublisherSdk::Dismiss(video);
      game.driver().Step();  // the stand-in leaves the screen
    }
    EXPECT_EQ(Shown(*lose.m_SkipButton), !c.boss && c.adReady);
    EXPECT_EQ(Shown(*lose.m_BossLevelRetryButton), c.boss && c.adReady);
    EXPECT_EQ(Shown(*lose.m_TryAgainButton), !c.boss);
    EXPECT_EQ(Shown(*lose.m_BossLevelGiveUpButton), c.boss);
    game.driver().TapOn(
        *RectTransform::Of((c.boss ? lose.m_BossLevelGiveUpButton : lose.m_TryAgainButton)->gameObject()));
    EXPECT_EQ(retry, c.boss ? 0 : 1);
    EXPECT_EQ(giveUp, c.boss ? 1 : 0);
    for (const char* ad : {"game_fail", "activity_fail"})
      for (const auto& shown : PublisherSdk::Shown())
        if (shown.name == ad) PublisherSdk::Dismiss(ad);
  }
}

TEST_F(LoseScreenTest, SkippingTheFourthLevelOfACycleMakesNoStarLevelDue) {
  // Indexes start at 0, so 3 is the fourth level and a skip moves the record on to 4.
  Lose(3, 20, {});
  game.driver().TapOn(*RectTransform::Of(lose.m_SkipButton->gameObject()));
  EXPECT_EQ(skipped, 0) << "the video plays first";
  game.driver().StepSeconds(static_cast<float>(PublisherSdk::RewardedSeconds() + 0.5f));
  EXPECT_EQ(skipped, 1);
  EXPECT_EQ(DataManager::PlayerData().Level, 4);
  EXPECT_FALSE(DataManager::PlayerData().PendingBossLevel);
}

TEST_F(LoseScreenTest, ABossRetryCostsARewardedVideo) {
  Lose(LevelWithTargets(false), 20, {}, true);
  game.driver().TapOn(*RectTransform::Of(lose.m_BossLevelRetryButton->gameObject()));
  game.driver().StepSeconds(static_cast<float>(PublisherSdk::RewardedSeconds() + 0.5f));
  EXPECT_EQ(bossRetried, 1);
}

TEST(LoseScreenAssembly, AMissingReferenceNamesTheScreenAndTheReference) {
  mox_test::ScreensScene game(TestName());
  Canvas_Lose& lose = *game.screens().lose.screen;
  // The untouched screen must pass first, which ties the later throw to the one reference set to
  // null.
  EXPECT_NO_THROW(lose.CheckReferences());
  lose.m_OriginalThumbnail = nullptr;
  EXPECT_THROW(
      {
        try {
          lose.CheckReferences();
        } catch (const std::logic_error& e) {
          EXPECT_STREQ(e.what(), "[Canvas_Lose] m_OriginalThumbnail is not set");
          // EXPECT_THROW checks only the type, so the text is compared here and the exception is
          // thrown on for the macro to see.
          throw;
        }
      },
      std::logic_error);
}

}  // namespace
