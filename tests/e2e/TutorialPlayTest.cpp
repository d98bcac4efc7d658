// The built-in player on the tutorial levels: it does what the arrow asks and wins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AutoPlayer.h"
#include "core/PlayReport.h"
#include "core/support/GameSceneTest.h"
#include "data/Ingredient.h"
#include "ui/TutorialManager.h"

using quorvin::mox::core::AutoPlayer;
using quorvin::mox::ui::TutorialManager;

namespace {

// One row of the parameterised test below: level is the stored level the game starts from, and
// steps is compared whole, so a missing, extra or reordered ingredient fails.
struct TutorialLevel {
  const char* name;
  int level;
  std::vector<std::string> steps;  // the ingredient steps, in order
};

class TutorialPlayTest : public mox_test::GameSceneTest, public ::testing::WithParamInterface<TutorialLevel> {};

TEST_P(TutorialPlayTest, TheBuiltInPlayerFollowsTheArrowAndWins) {
  StartGame(Shipped(), [](PlayerData& r) { r.Level = GetParam().level; });
  std::vector<std::string> completed;
  // The Subscription has to stay in scope until PlayLevel returns; dropping it earlier would
  // remove the handler and leave the list short.
  engine::Subscription steps = TutorialManager::OnIngredientTutorialCompleted.Subscribe(
      [&completed](const quorvin::mox::data::Ingredient& i) { completed.push_back(i.name); });
  AutoPlayer player(*driver);
  auto report = player.PlayLevel();
  ASSERT_TRUE(report) << player.StopReason();
  EXPECT_EQ(completed, GetParam().steps);
  EXPECT_FALSE(TutorialManager::IsTutorialActive()) << "the validation ended it";
  EXPECT_TRUE(report->win) << quorvin::mox::core::PlayReport::Describe(*report);
  // A win moves the stored level on by one: the FirstLevel row starts at 0 and must end at 1.
  EXPECT_EQ(StoredRecord().Level, GetParam().level + 1);
}

// The last argument turns each row's name into the test's suffix, so names must be unique and hold
// only characters that gtest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(Levels, TutorialPlayTest,
                         ::testing::Values(TutorialLevel{"FirstLevel", 0, {"Tapioca Pearls", "Milk"}},
                                           TutorialLevel{"SecondLevel", 1, {"Milk", "Tea"}}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace

namespace {

using ShopTutorialPlayTest = mox_test::GameSceneTest;

TEST_F(ShopTutorialPlayTest, TheBuiltInPlayerGoesThroughTheShopTutorialThenPlaysTheLevel) {
  StartGame(Shipped(), [](PlayerData& r) {
    r.Level = 5;
    r.Currency = 200;  // the next cheap roulette's price: Cup1 and Lid1 are owned from the start
  });
  // Counted once the game has started, so that only a skin gained during PlayLevel makes the
  // difference.
  const std::size_t owned = StoredRecord().UnlockedSkins.size();
  AutoPlayer player(*driver);
  auto report = player.PlayLevel();
  ASSERT_TRUE(report) << player.StopReason();
  EXPECT_FALSE(TutorialManager::IsTutorialActive());
  const PlayerData stored = StoredRecord();
  EXPECT_TRUE(stored.HasSeenShopTutorial);
  EXPECT_EQ(stored.UnlockedSkins.size(), owned + 1) << "the tutorial's roulette";
  // The shop visit does not use up the level: the one reported is still the stored level 5.
  EXPECT_EQ(report->level, 5);
  EXPECT_TRUE(report->win) << quorvin::mox::core::PlayReport::Describe(*report);
}

}  // namespace
