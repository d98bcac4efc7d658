// The pour plan a level's target implies, on the shipped catalog.
#include <gtest/gtest.h>

#include <string>

#include "data/support/CatalogScene.h"
#include "gameplay/Cup.h"
#include "gameplay/PourPlan.h"
#include "gameplay/ScoreComputation.h"

namespace {

namespace data = quorvin::mox::data;
using data::DataManager;
using quorvin::mox::Cup;
using quorvin::mox::PourPlan;
using quorvin::mox::ScoreComputation;

constexpr int CAPACITY = Cup::inCupMaxNum + 1;  // the cup stops pouring once it holds more than inCupMaxNum

struct PourPlanTest : ::testing::Test {
  static const data::Ingredient* Of(const std::string& name) {
    for (const auto& i : DataManager::AllIngredients())
      if (i->name == name) return i.get();
    return nullptr;
  }
  static int Total(const ScoreComputation::PieceCounts& plan) {
    int n = 0;
    for (const auto& [ingredient, pieces] : plan) n += pieces;
    return n;
  }
  mox_test::CatalogScene catalog{mox_test::CatalogScene::Shipped()};
};

TEST_F(PourPlanTest, ATargetThatFitsIsPouredAsAskedAndScoresFull) {
  const auto level = DataManager::GetLevel(0);  // a glass of milk with 16 tapioca pearls
  const auto plan = PourPlan::For(*level, CAPACITY);
  EXPECT_EQ(plan, (ScoreComputation::PieceCounts{{Of("Milk"), 200}, {Of("Tapioca Pearls"), 16}}));
  EXPECT_EQ(ScoreComputation::Compute(plan, *level).grade, 100);
}

TEST_F(PourPlanTest, ATargetTooBigForTheCupShortensTheFluidsInProportion) {
  // Garden Tea (tea 0.5, milk and berry juice 0.25 each) with 16 + 21 + 20 solids: 257 pieces.
  const auto level = DataManager::GetLevel(18);
  const auto plan = PourPlan::For(*level, CAPACITY);
  EXPECT_EQ(Total(plan), CAPACITY);
  EXPECT_EQ(plan.at(Of("Mango Boba")), 16);
  EXPECT_EQ(plan.at(Of("Grape Jelly")), 21);
  EXPECT_EQ(plan.at(Of("Ice Cube")), 20);
  EXPECT_EQ(plan.at(Of("Tea")), 96);
  EXPECT_EQ(plan.at(Of("Milk")), 49);
  EXPECT_EQ(plan.at(Of("Berry Juice")), 49);
  const auto score = ScoreComputation::Compute(plan, *level);
  EXPECT_EQ(score.nearestFluidRecipe, level->FluidRecipe);  // the drink keeps its colour
  EXPECT_GT(score.grade, 90);
}

TEST_F(PourPlanTest, EveryShippedLevelUpTo200CanBeWon) {
  for (int n = 0; n <= 200; ++n) {
    const auto level = DataManager::GetLevel(n);
    const auto plan = PourPlan::For(*level, CAPACITY);
    EXPECT_LE(Total(plan), CAPACITY) << "level " << n;
    const float grade = ScoreComputation::Compute(plan, *level).grade;
    EXPECT_TRUE(DataManager::GetRank(grade).IsWin) << "level " << n << " grades " << grade;
  }
}

}  // namespace
