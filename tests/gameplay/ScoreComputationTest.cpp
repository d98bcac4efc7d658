// The scoring arithmetic on small catalogs written for each case.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/support/CatalogScene.h"
#include "data/support/ContentBuilder.h"
#include "gameplay/ScoreComputation.h"

namespace {

namespace data = quorvin::mox::data;
using quorvin::mox::ScoreComputation;

// Two fluids, a topping and recipes of those fluids given as (share of A, share of B); a share of 0
// is left out of the recipe.
struct Catalog {
  explicit Catalog(const std::vector<std::pair<float, float>>& recipes) {
    auto incorrect = std::make_unique<data::FluidRecipe>();
    incorrect->name = "Incorrect";
    builder.content.IncorrectFluidRecipe = std::move(incorrect);
    for (std::size_t i = 0; i < recipes.size(); ++i) {
      std::vector<data::FluidProportion> fluids;
      if (recipes[i].first > 0) fluids.push_back({a, recipes[i].first});
      if (recipes[i].second > 0) fluids.push_back({b, recipes[i].second});
      auto recipe = std::make_unique<data::FluidRecipe>();
      recipe->name = "R" + std::to_string(i);
      recipe->Fluids = std::move(fluids);
      builder.content.FluidRecipes.push_back(std::move(recipe));
    }
    scene = std::make_unique<mox_test::CatalogScene>(std::move(builder.content));
  }
  data::Level LevelOf(int recipe) const {
    data::Level level;
    level.FluidRecipe = data::DataManager::FluidRecipes()[static_cast<std::size_t>(recipe)].get();
    return level;
  }

  mox_test::ContentBuilder builder;
  const data::IngredientFluid* a = builder.Fluid("A");
  const data::IngredientFluid* b = builder.Fluid("B");
  const data::IngredientTopping* t = builder.Topping("T");
  std::unique_ptr<mox_test::CatalogScene> scene;
};

struct Grading {
  const char* name;
  float shareA;  // the target recipe's share of A; B takes the rest
  bool easy;
  bool toppingInTarget;  // 16 pieces of T
  int a, b, t;           // pieces in the cup
  float grade;
};

class ScoreGrade : public ::testing::TestWithParam<Grading> {};

TEST_P(ScoreGrade, WeighsEachShortfallAndEverythingUnasked) {
  const Grading& g = GetParam();
  Catalog catalog({{g.shareA, 1 - g.shareA}});
  data::Level level = catalog.LevelOf(0);
  level.Easy = g.easy;
  if (g.toppingInTarget) {
    level.Toppings = data::IngredientTopping::Quantity::Min16;
    level.ToppingsIngredients = {catalog.t};
  }
  const auto score = ScoreComputation::Compute({{catalog.a, g.a}, {catalog.b, g.b}, {catalog.t, g.t}}, level);
  EXPECT_NEAR(score.grade, g.grade, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreGrade,
    ::testing::Values(Grading{"WorkedExample", 0.5f, false, false, 80, 120, 0, 86.5f},
                      Grading{"OverfilledInTheRightSharesWithTheRightTopping", 0.5f, false, true, 150, 150, 16, 100},
                      Grading{"EasyBonusLiftsAMeanErrorOfATenthToFull", 1, true, false, 175, 0, 0, 100},
                      Grading{"WithoutEasyTheSameMixLosesPoints", 1, false, false, 175, 0, 0, 92.5f},
                      Grading{"AToppingOutsideTheTargetCostsItsPiecesOver150", 1, false, false, 200, 0, 30, 82.5f},
                      Grading{"AMeanErrorBeyondOneLeavesOnlyTheBonus", 1, false, false, 0, 200, 0, 2.5f},
                      Grading{"EmptyScoresZero", 0.5f, true, false, 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct Matching {
  const char* name;
  std::vector<std::pair<float, float>> recipes;
  int a, b;
  const char* nearest;
};

class ScoreNearestRecipe : public ::testing::TestWithParam<Matching> {};

TEST_P(ScoreNearestRecipe, IsTheFirstRecipeWithinAnEighthOfEveryShare) {
  const Matching& m = GetParam();
  Catalog catalog(m.recipes);
  const auto score = ScoreComputation::Compute({{catalog.a, m.a}, {catalog.b, m.b}}, catalog.LevelOf(0));
  EXPECT_EQ(score.nearestFluidRecipe->name, m.nearest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreNearestRecipe,
    ::testing::Values(Matching{"TwoMatchesGiveTheEarlier", {{0.6f, 0.4f}, {0.5f, 0.5f}}, 100, 100, "R0"},
                      Matching{
                          "ExactlyAnEighthMatchesAndMoreDoesNot", {{0.626f, 0.374f}, {0.625f, 0.375f}}, 100, 100, "R1"},
                      Matching{"AnUnlistedFluidCountsAsZero", {{1, 0}}, 180, 20, "R0"},
                      Matching{"TooMuchOfAnUnlistedFluidMatchesNothing", {{1, 0}}, 170, 30, "Incorrect"},
                      Matching{"AnEmptyCupMatchesNothing", {{0.5f, 0.5f}}, 0, 0, "Incorrect"},
                      Matching{"AnEmptyCupMatchesARecipeOfSmallShares", {{0.5f, 0.5f}, {0.1f, 0.125f}}, 0, 0, "R1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreComputation, APieceTheCatalogLacksIsAMissingKey) {
  Catalog catalog({{0.5f, 0.5f}});
  data::IngredientFluid stranger;
  stranger.name = "Stranger";
  EXPECT_THROW(ScoreComputation::Compute({{catalog.a, 10}, {&stranger, 1}}, catalog.LevelOf(0)), std::out_of_range);
}

}  // namespace
