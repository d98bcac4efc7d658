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

// Two fluids, a topping, a jelly, an ice cube and recipes of those fluids given as (share of A, share of B); a share of 0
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
  const data::IngredientJelly* j = builder.Jelly("J");
  const data::IngredientFloatingCube* c = builder.Cube("C");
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
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Every kind weighs its relative shortfall by its own coefficient (fluid 0.8, topping 0.5, jelly and
// ice 0.4) and measures against its own full amount (fluids 200 or all the fluid poured, toppings
// 150, jellies and ice 70, never above full). The target is A and B at a half each, plus what a case
// asks for; the grades are the rules worked in single precision.
struct Shortfall {
  const char* name;
  data::IngredientTopping::Quantity toppings;  // of T
  data::IngredientJelly::Quantity jellies;     // of J
  data::IngredientFloatingCube::Quantity cubes;  // of C
  int a, b, t, j, c;                             // pieces in the cup
  float grade;
};

class ScoreShortfall : public ::testing::TestWithParam<Shortfall> {};

TEST_P(ScoreShortfall, CostsItsKindsWeightAgainstItsKindsFullAmount) {
  const Shortfall& s = GetParam();
  Catalog catalog({{0.5f, 0.5f}});
  data::Level level = catalog.LevelOf(0);
  level.Toppings = s.toppings;
  if (s.toppings != data::IngredientTopping::Quantity::None0) level.ToppingsIngredients = {catalog.t};
  level.Jellies = s.jellies;
  if (s.jellies != data::IngredientJelly::Quantity::None0) level.JelliesIngredients = {catalog.j};
  level.FloatingCubes = s.cubes;
  if (s.cubes != data::IngredientFloatingCube::Quantity::None0) level.FloatingCubesIngredients = {catalog.c};
  const auto score = ScoreComputation::Compute(
      {{catalog.a, s.a}, {catalog.b, s.b}, {catalog.t, s.t}, {catalog.j, s.j}, {catalog.c, s.c}}, level);
  EXPECT_FLOAT_EQ(score.grade, s.grade);
}

using T = data::IngredientTopping::Quantity;
using J = data::IngredientJelly::Quantity;
using C = data::IngredientFloatingCube::Quantity;

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreShortfall,
    ::testing::Values(
        // 500 fluid pieces are the full amount: 0.6 and 0.4 for 0.5 each, 0.2 off x 0.8 twice.
        Shortfall{"FluidsOverfilledOutOfShare", T::None0, J::None0, C::None0, 300, 200, 0, 0, 0, 86.49999f},
        Shortfall{"ToppingShortByHalf", T::Min16, J::None0, C::None0, 100, 100, 8, 0, 0, 94.16667f},
        Shortfall{"JellyShortByTwoThirds", T::None0, J::Max21, C::None0, 100, 100, 0, 7, 0, 93.61111f},
        Shortfall{"IceShortByHalf", T::None0, J::None0, C::Max20, 100, 100, 0, 0, 10, 95.83333f},
        Shortfall{"AJellyNotAskedCostsItsPiecesOver70", T::None0, J::None0, C::None0, 100, 100, 0, 14, 0, 92.5f},
        Shortfall{"IceNotAskedCostsItsPiecesOver70", T::None0, J::None0, C::None0, 100, 100, 0, 0, 35, 77.5f},
        Shortfall{"AToppingNotAskedCostsAtMostOneFull", T::None0, J::None0, C::None0, 100, 100, 300, 0, 0, 52.5f}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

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
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(ScoreComputation, APieceTheCatalogLacksIsAMissingKey) {
  Catalog catalog({{0.5f, 0.5f}});
  data::IngredientFluid stranger;
  stranger.name = "Stranger";
  EXPECT_THROW(ScoreComputation::Compute({{catalog.a, 10}, {&stranger, 1}}, catalog.LevelOf(0)), std::out_of_range);
}

}  // namespace
