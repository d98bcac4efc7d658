/*
 * Checks how a level turns its recipe, toppings, jellies and floating cubes into target
 * proportions and into the ingredient line-up for the UI. The fixture owns the catalog that
 * supplies the ingredients and a two-fluid recipe, and each test fills a Level by hand with
 * pointers to them. Parameterized cases cover the shares; the other tests cover rejected input,
 * the choice between an explicit and a derived line-up, and which ingredient kinds share a
 * quantity table. Proportions are compared in order, so a changed sequence fails just as a changed
 * value does.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/Level.h"
#include "support/ContentBuilder.h"

using namespace quorvin::mox::data;

namespace {

using Topping = IngredientTopping::Quantity;
using Jelly = IngredientJelly::Quantity;
using Cube = IngredientFloatingCube::Quantity;

// Member order matters here: catalog comes first because the initializers after it call it, and
// milkTea comes last because it reads milk and tea.
struct LevelFixture : ::testing::Test {
  mox_test::ContentBuilder catalog;
  const IngredientFluid* milk = catalog.Fluid("Milk");
  const IngredientFluid* tea = catalog.Fluid("Tea");
  const IngredientTopping* pearls = catalog.Topping("Pearls");
  const IngredientTopping* boba = catalog.Topping("Boba");
  const IngredientJelly* grape = catalog.Jelly("Grape");
  const IngredientFloatingCube* ice = catalog.Cube("Ice");
  const FluidRecipe* milkTea = catalog.Recipe("Milk Tea", {{milk, 0.25f}, {tea, 0.75f}});

  // Only the recipe is set. The quantities and ingredient lists keep their defaults, so a test
  // adds just the kinds it is about.
  Level MilkTea() {
    Level level;
    level.FluidRecipe = milkTea;
    return level;
  }
  // Keeps the iteration order of the proportions and swaps pointers for names, so a failed
  // comparison prints something readable.
  static std::vector<std::pair<std::string, float>> Named(const IngredientProportions& target) {
    std::vector<std::pair<std::string, float>> out;
    for (const auto& [ingredient, share] : target) out.emplace_back(ingredient->name, share);
    return out;
  }
};

struct TargetCase {
  const char* name;
  // Takes the fixture as an argument because the cases are built before any fixture exists, so
  // they can't capture its ingredients.
  std::function<void(LevelFixture&, Level&)> setUp;
  std::vector<std::pair<std::string, float>> expected;  // in insertion order
  friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
};

struct TargetProportions : LevelFixture, ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetProportions, FluidSharesThenEachIngredientsEvenPartOfItsKindsTotal) {
  Level level = MilkTea();
  GetParam().setUp(*this, level);
  // The shares are compared as exact floats. Expected values are therefore written as quotients
  // such as 53.0f / 300.0f, not as rounded decimals.
  EXPECT_EQ(Named(level.GetTargetProportions()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Level, TargetProportions,
    ::testing::Values(
        TargetCase{"FluidsOnly", [](LevelFixture&, Level&) {}, {{"Milk", 0.25f}, {"Tea", 0.75f}}},
        TargetCase{"TwoToppingsAtMax53",
                   [](LevelFixture& f, Level& l) {
                     // One topping would get 53/150; two split it, giving 53/300 or about 0.177
                     // each. The fluids still sum to 1 by themselves, so the whole target adds up
                     // to about 1.353.
                     l.Toppings = Topping::Max53;
                     l.ToppingsIngredients = {f.pearls, f.boba};
                   },
                   {{"Milk", 0.25f}, {"Tea", 0.75f}, {"Pearls", 53.0f / 300.0f}, {"Boba", 53.0f / 300.0f}}},
        TargetCase{"OneIceCubeAtMax20",
                   [](LevelFixture& f, Level& l) {
                     // A single cube takes the full total of its kind, 20/70 or about 0.286.
                     l.FloatingCubes = Cube::Max20;
                     l.FloatingCubesIngredients = {f.ice};
                   },
                   {{"Milk", 0.25f}, {"Tea", 0.75f}, {"Ice", 20.0f / 70.0f}}},
        TargetCase{"EveryKindInKindOrder",
                   [](LevelFixture& f, Level& l) {
                     // The kinds are assigned in the reverse of the expected order, which shows
                     // that the result follows the kind and not the order of assignment.
                     l.FloatingCubes = Cube::Min11;
                     l.FloatingCubesIngredients = {f.ice};
                     l.Jellies = Jelly::Max21;
                     l.JelliesIngredients = {f.grape};
                     l.Toppings = Topping::Min16;
                     l.ToppingsIngredients = {f.boba};
                   },
                   {{"Milk", 0.25f}, {"Tea", 0.75f}, {"Boba", 16.0f / 150.0f}, {"Grape", 21.0f / 70.0f}, {"Ice", 11.0f / 70.0f}}},
        TargetCase{"ToppingListedWithNone0GetsZero",
                   [](LevelFixture& f, Level& l) { l.ToppingsIngredients = {f.pearls}; },
                   {{"Milk", 0.25f}, {"Tea", 0.75f}, {"Pearls", 0.0f}}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(LevelFixture, AnIngredientTwiceFailsTheTarget) {
  mox_test::ContentBuilder more;
  // Building the recipe with a repeated fluid succeeds; the duplicate is refused only when
  // proportions are asked for, directly or through a level.
  const FluidRecipe* doubled = more.Recipe("Doubled", {{milk, 0.5f}, {milk, 0.5f}});
  EXPECT_THROW(doubled->GetProportions(), std::invalid_argument);
  Level level = MilkTea();
  level.FluidRecipe = doubled;
  EXPECT_THROW(level.GetTargetProportions(), std::invalid_argument);

  // Starts again from the valid recipe, so that the repeated topping is the only possible cause of
  // the second failure.
  level = MilkTea();
  level.Toppings = Topping::Min16;
  level.ToppingsIngredients = {pearls, pearls};
  EXPECT_THROW(level.GetTargetProportions(), std::invalid_argument);
}

TEST_F(LevelFixture, AQuantityOutsideItsTableFailsTheTarget) {
  Level level = MilkTea();
  // The topping table has four entries, so 7 lies beyond it.
  level.Toppings = static_cast<Topping>(7);
  level.ToppingsIngredients = {pearls};
  EXPECT_THROW(level.GetTargetProportions(), std::out_of_range);
}

TEST_F(LevelFixture, AnExplicitLineUpIsReturnedItselfEvenWhenItDisagreesWithTheTarget) {
  Level level = MilkTea();
  level.Toppings = Topping::Min16;
  level.ToppingsIngredients = {pearls};
  level.UIIngredients = std::make_shared<const IngredientList>(IngredientList{tea, boba});
  // Compares shared pointers, not contents: the caller gets the very list that was set, although
  // tea and boba don't match the milk, tea and pearls of the target.
  EXPECT_EQ(level.GetUIIngredients(), level.UIIngredients);
}

TEST_F(LevelFixture, AnAbsentOrEmptyLineUpIsDerivedAnewOnEveryCall) {
  Level level = MilkTea();
  level.FloatingCubes = Cube::Min11;
  level.FloatingCubesIngredients = {ice};
  level.Jellies = Jelly::Max21;
  level.JelliesIngredients = {grape};
  level.Toppings = Topping::Min16;
  level.ToppingsIngredients = {boba, pearls};
  const IngredientList expected{milk, tea, boba, pearls, grape, ice};

  // A null pointer and a pointer to an empty list must behave alike.
  for (auto explicitList : {std::shared_ptr<const IngredientList>(), std::make_shared<const IngredientList>()}) {
    level.UIIngredients = explicitList;
    auto first = level.GetUIIngredients();
    auto second = level.GetUIIngredients();
    EXPECT_EQ(*first, expected);
    EXPECT_EQ(*second, expected);
    EXPECT_NE(first, second);
    EXPECT_NE(first, explicitList);
    EXPECT_EQ(level.UIIngredients, explicitList);  // not stored back
  }
}

TEST_F(LevelFixture, FluidsBuildAFreshQuantityTableTheOtherKindsShareTheirs) {
  // Both temporaries live until the comparison ends, so different addresses prove that two
  // separate tables were built.
  EXPECT_NE(milk->Quantities(), milk->Quantities());
  EXPECT_EQ(*milk->Quantities(), (Ingredient::QuantityTable{{0, 200}}));
  EXPECT_EQ(pearls->Quantities(), boba->Quantities());
  EXPECT_EQ(pearls->Quantities(), IngredientTopping::QUANTITIES);
  EXPECT_EQ(grape->Quantities(), IngredientJelly::QUANTITIES);
  EXPECT_EQ(ice->Quantities(), IngredientFloatingCube::QUANTITIES);
  // Level generation draws quantities from [1, table size): these sizes decide what a level can ask for.
  EXPECT_EQ(IngredientTopping::QUANTITIES->size(), 4u);
  EXPECT_EQ(IngredientJelly::QUANTITIES->size(), 2u);
  EXPECT_EQ(IngredientFloatingCube::QUANTITIES->size(), 3u);
}

}  // namespace
