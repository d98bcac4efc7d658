/*
 * Checks the levels made for numbers past the authored ones: that they depend on the number alone,
 * equal a table of written-out rows, keep the generation rules over long sweeps, and fail with a
 * clear message when the catalog can't support them. Generation draws from the shared
 * engine::Random, so the state it leaves behind is tested as well as the level. Describe turns a
 * level into one line of text for the table, while ExpectPlayable holds the checks shared by the
 * sweeps over ordinary and boss levels. The last tests build tiny catalogs in which only one
 * outcome is possible.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "support/CatalogScene.h"
#include "support/ContentBuilder.h"

using namespace quorvin::mox::data;
using quorvin::mox::BossLevel;

namespace {

// Counts the entries of one type; the sweep uses it to tell decoy buttons from needed ones.
std::size_t CountOf(const IngredientList& list, Ingredient::Type type) {
  return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [=](const Ingredient* i) { return i->IngredientType() == type; }));
}

// Compares addresses, so it asks for the catalog's very object and not one with an equal name.
bool Contains(const IngredientList& list, const Ingredient* ingredient) {
  return std::find(list.begin(), list.end(), ingredient) != list.end();
}

// What every generated level must be: playable on the screen and finishable by the player.
void ExpectPlayable(const Level& level) {
  const IngredientList& lineUp = *level.UIIngredients;
  IngredientList fluids = DataManager::GetAllIngredientsOfType(Ingredient::Type::Fluid);
  // The size is asserted before the comparison below, which reads as many entries of the line-up
  // as there are fluids. A failure here leaves this helper only; the calling test goes on.
  ASSERT_EQ(lineUp.size(), 6u);  // three fluids, two extras or decoys, one ice cube
  // The fluids take the first places, in catalog order.
  EXPECT_TRUE(std::equal(fluids.begin(), fluids.end(), lineUp.begin()));
  EXPECT_EQ(lineUp.back()->IngredientType(), Ingredient::Type::FloatingCube);
  EXPECT_FALSE(level.Easy);
  EXPECT_EQ(level.SpeedFactor, 1.0f);
  EXPECT_LE(level.ToppingsIngredients.size(), static_cast<std::size_t>(Level::MAX_DIFFERENT_TOPPINGS));
  for (const auto& [ingredient, share] : level.GetTargetProportions()) {
    // An ingredient with a share of 0 isn't needed to finish the level, so it may lack a button.
    if (share > 0) {
      EXPECT_TRUE(Contains(lineUp, ingredient)) << ingredient->name << " has no button";
    }
  }
}

// The catalog must stay the first member: members are initialised in order, and firstGenerated
// counts the levels it provides.
struct ShippedCatalog : ::testing::Test {
  mox_test::CatalogScene catalog{mox_test::CatalogScene::Shipped()};
  int firstGenerated = static_cast<int>(DataManager::Levels().size());
};

TEST_F(ShippedCatalog, TheSameNumberGivesEqualLevelsWhateverTheRandomSourceDidBefore) {
  // INT_MAX / 14 + 1 is 153391690, the smallest number whose product with 14 no longer fits in an
  // int: 2147483660 against a limit of 2147483647. Together with INT_MAX it covers the top of the
  // range.
  for (int n : {firstGenerated, firstGenerated + 1, 100, 1000, 123456, INT_MAX / 14 + 1, INT_MAX}) {
    SCOPED_TRACE(n);
    auto first = DataManager::GetLevel(n);
    engine::Random::InitState(n / 2 + 7);  // any other state; n + 7 would overflow at INT_MAX
    // One more draw, so the second generation starts from a state that isn't even freshly seeded.
    engine::Random::Range(0, 100);
    auto second = DataManager::GetLevel(n);
    // Two separate objects whose contents are equal, so the equality isn't that of one cached
    // level with itself.
    EXPECT_NE(first, second);
    EXPECT_EQ(*first, *second);

    auto boss = DataManager::GetBossLevel(n);
    engine::Random::Range(0, 100);
    EXPECT_EQ(*boss, *DataManager::GetBossLevel(n));
  }
}

// What players past the authored levels get, written out by tests/data/generated_levels.py from the
// generation rules and the shipped content, independently of the generator: any change of a seed,
// of the order or the range of a draw, or of a quantity table changes a row. Each row ends with the
// next draw after the generation, which the power-up rolls go on from.
struct Generated {
  bool boss;
  int number;
  std::vector<std::string> levels;  // the sub-levels of a boss level in order
  int nextDraw;                     // Range(0, 2^30) right after the generation
  // Gives failures a short label such as "boss 77" in place of the struct's bytes.
  friend void PrintTo(const Generated& g, std::ostream* os) { *os << (g.boss ? "boss " : "level ") << g.number; }
};

// Adds one part to the description for toppings, jellies or ice. Kind is deduced from the
// ingredient list and supplies the table that turns a quantity into a number of pieces.
template <class Quantity, class Kind>
void DescribeKind(std::vector<std::string>& parts, const char* field, Quantity quantity, const std::vector<const Kind*>& list) {
  // Leaves the kind out only when the list and the quantity agree that there is none. If just one
  // of them is empty the part is still written, so the disagreement shows up in the compared text.
  if (list.empty() && quantity == Quantity::None0) return;
  // The table is read from a default-made ingredient, so it works for an empty list too. The at
  // call throws if the quantity lies outside the table.
  const int pieces = Kind().Quantities()->at(static_cast<int>(quantity));
  // Gives, for example, "Toppings Max53=53 Tapioca Pearls, Blueberries": the quantity's name, its
  // pieces, then the ingredients in the level's order.
  std::string part = std::string(field) + " " + NameOf(quantity) + "=" + std::to_string(pieces) + " ";
  for (std::size_t i = 0; i < list.size(); ++i) part += (i ? ", " : "") + list[i]->name;
  parts.push_back(part);
}

// The parts come in a fixed order, with the recipe first and the line-up last, because the table
// rows are compared as whole strings.
std::string Describe(const Level& level) {
  std::vector<std::string> parts{level.FluidRecipe->name};
  DescribeKind(parts, "Toppings", level.Toppings, level.ToppingsIngredients);
  DescribeKind(parts, "Jellies", level.Jellies, level.JelliesIngredients);
  DescribeKind(parts, "FloatingCubes", level.FloatingCubes, level.FloatingCubesIngredients);
  std::string lineUp = "line-up ";
  for (std::size_t i = 0; i < level.UIIngredients->size(); ++i) lineUp += (i ? ", " : "") + (*level.UIIngredients)[i]->name;
  parts.push_back(lineUp);
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? " | " : "") + parts[i];
  return out;
}

// ShippedCatalog is already a test fixture, so the parameter comes from the interface class;
// TestWithParam would bring in a second Test base.
class GoldenLevels : public ShippedCatalog, public ::testing::WithParamInterface<Generated> {};

TEST_P(GoldenLevels, AreTheLevelsPlayersAlreadyHave) {
  const Generated& g = GetParam();
  std::vector<std::string> levels;
  if (g.boss) {
    const auto boss = DataManager::GetBossLevel(g.number);
    // A boss level is described one sub-level at a time, in playing order.
    for (const auto& sub : boss->Levels) levels.push_back(Describe(*sub));
  } else {
    levels.push_back(Describe(*DataManager::GetLevel(g.number)));
  }
  // This must be the first draw after the generation. Any code added above that draws a random
  // number would shift it and fail every row, even with the levels unchanged.
  EXPECT_EQ(engine::Random::Range(0, 1 << 30), g.nextDraw);
  EXPECT_EQ(levels, g.levels);
}

// In a row, the line-up shows the buttons and the parts before it what the level really uses.
// Level 31 uses only its recipe, so Blueberries, Lime Pearls and Ice Cube are all decoys there.
// The lambda at the end names the cases, for example Level24 and Boss3.
INSTANTIATE_TEST_SUITE_P(
    LevelGenerator, GoldenLevels,
    ::testing::Values(
        Generated{false, 24, {"Berry Iced Tea | Toppings Min16=16 Lime Pearls | Jellies Max21=21 Grape Jelly | FloatingCubes Min11=11 Mint Ice | line-up Milk, Tea, Berry Juice, Grape Jelly, Lime Pearls, Mint Ice"}, 850755535},
        Generated{false, 25, {"Berry Smoothie | Toppings Max53=53 Tapioca Pearls, Blueberries | line-up Milk, Tea, Berry Juice, Tapioca Pearls, Blueberries, Mint Ice"}, 787988183},
        Generated{false, 31, {"Strong Milk Tea | line-up Milk, Tea, Berry Juice, Blueberries, Lime Pearls, Ice Cube"}, 95696471},
        Generated{false, 100, {"Strong Milk Tea | FloatingCubes Max20=20 Ice Cube | line-up Milk, Tea, Berry Juice, Mango Boba, Lime Pearls, Ice Cube"}, 843906599},
        Generated{false, 4321, {"Black Tea | Toppings Medium34=34 Blueberries | line-up Milk, Tea, Berry Juice, Blueberries, Mango Boba, Mint Ice"}, 337831497},
        Generated{false, 153391690, {"Berry Splash | Toppings Medium34=34 Lime Pearls | Jellies Max21=21 Peach Jelly | line-up Milk, Tea, Berry Juice, Lime Pearls, Peach Jelly, Ice Cube"}, 758628985},
        Generated{false, 2147483647, {"Berry Splash | FloatingCubes Min11=11 Ice Cube | line-up Milk, Tea, Berry Juice, Blueberries, Tapioca Pearls, Ice Cube"}, 447733522},
        Generated{true, 3, {"Creamy Tea | Toppings Medium34=34 Lime Pearls | FloatingCubes Max20=20 Ice Cube | line-up Milk, Tea, Berry Juice, Lime Pearls, Mango Boba, Ice Cube",
                  "Sunset Cream | Toppings Max53=53 Mango Boba | FloatingCubes Max20=20 Ice Cube | line-up Milk, Tea, Berry Juice, Lime Pearls, Mango Boba, Ice Cube",
                  "Berry Milkshake | Toppings Max53=53 Mango Boba | FloatingCubes Max20=20 Ice Cube | line-up Milk, Tea, Berry Juice, Lime Pearls, Mango Boba, Ice Cube"}, 868105474},
        Generated{true, 4, {"Berry Iced Tea | Toppings Medium34=34 Blueberries | line-up Milk, Tea, Berry Juice, Blueberries, Grape Jelly, Ice Cube",
                  "Berry Iced Tea | Toppings Max53=53 Blueberries | Jellies Max21=21 Grape Jelly | line-up Milk, Tea, Berry Juice, Blueberries, Grape Jelly, Ice Cube",
                  "Berry Smoothie | Toppings Max53=53 Blueberries | Jellies Max21=21 Grape Jelly | FloatingCubes Min11=11 Ice Cube | line-up Milk, Tea, Berry Juice, Blueberries, Grape Jelly, Ice Cube"}, 324133924},
        Generated{true, 77, {"Garden Tea | Toppings Medium34=34 Lime Pearls | Jellies Max21=21 Peach Jelly | line-up Milk, Tea, Berry Juice, Lime Pearls, Peach Jelly, Ice Cube",
                  "Strong Milk Tea | Jellies Max21=21 Peach Jelly | FloatingCubes Min11=11 Ice Cube | line-up Milk, Tea, Berry Juice, Lime Pearls, Peach Jelly, Ice Cube",
                  "Creamy Tea | Toppings Min16=16 Lime Pearls | Jellies Max21=21 Peach Jelly | line-up Milk, Tea, Berry Juice, Lime Pearls, Peach Jelly, Ice Cube"}, 235889046},
        Generated{true, 217449, {"Garden Tea | line-up Milk, Tea, Berry Juice, Tapioca Pearls, Lime Pearls, Ice Cube",
                  "Strong Milk Tea | Toppings Min16=16 Lime Pearls | FloatingCubes Max20=20 Ice Cube | line-up Milk, Tea, Berry Juice, Tapioca Pearls, Lime Pearls, Ice Cube",
                  "Pink Milk | Toppings Min16=16 Tapioca Pearls | FloatingCubes Min11=11 Ice Cube | line-up Milk, Tea, Berry Juice, Tapioca Pearls, Lime Pearls, Ice Cube"}, 266674835}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.boss ? "Boss" : "Level") + std::to_string(paramInfo.param.number); });

TEST_F(ShippedCatalog, TenThousandLevelsKeepTheGenerationRules) {
  const auto& recipes = DataManager::FluidRecipes();
  const FluidRecipe* last = recipes.back().get();
  // Count how often the rarer outcomes occur, so that the sweep can't pass without having met
  // them.
  int twoToppings = 0, jellyDecoys = 0, iceDecoys = 0;
  for (int n = firstGenerated; n < firstGenerated + 10000; ++n) {
    SCOPED_TRACE(n);
    auto level = DataManager::GetLevel(n);
    // Asserted, not expected, so that a broken rule stops the sweep instead of repeating the
    // failure thousands of times.
    ASSERT_NE(level->FluidRecipe, last);
    ASSERT_LE(level->JelliesIngredients.size(), 1u);
    if (!level->JelliesIngredients.empty()) {
      // A level that uses a jelly shows just that one: the other extra button can't be a second
      // jelly.
      ASSERT_EQ(CountOf(*level->UIIngredients, Ingredient::Type::Jelly), 1u);
    }
    // The exclusion covers the whole line-up, so an incompatible ingredient may not appear even as
    // a decoy.
    for (const Ingredient* excluded : level->FluidRecipe->IncompatibleIngredients)
      ASSERT_FALSE(Contains(*level->UIIngredients, excluded)) << excluded->name;
    ExpectPlayable(*level);
    // The comparison counts as 1 or 0, so this adds one for each level with two toppings.
    twoToppings += level->ToppingsIngredients.size() == 2;
    // No jelly in the level but two in the line-up means that both extra buttons are jelly decoys.
    jellyDecoys += level->JelliesIngredients.empty() && CountOf(*level->UIIngredients, Ingredient::Type::Jelly) == 2;
    // The line-up ends with an ice cube in any case, so a level without ice has it as a decoy.
    iceDecoys += level->FloatingCubesIngredients.empty();
  }
  // The sweep reached the cases the rules are about.
  EXPECT_GT(twoToppings, 0);
  EXPECT_GT(jellyDecoys, 0);
  EXPECT_GT(iceDecoys, 0);
}

TEST_F(ShippedCatalog, BossLevelsHaveThreeSubLevelsSharingTheFirstOnesLineUp) {
  // Starts at the first generated boss number; the authored boss levels needn't follow these
  // rules.
  for (int n = static_cast<int>(DataManager::BossLevels().size()); n < 500; ++n) {
    SCOPED_TRACE(n);
    auto boss = DataManager::GetBossLevel(n);
    ASSERT_EQ(boss->Levels.size(), 3u);
    // Taken from the first sub-level, which is then compared with itself as well; that pass is
    // trivially true.
    const auto& lineUp = boss->Levels[0]->UIIngredients;
    for (const auto& sub : boss->Levels) {
      EXPECT_EQ(sub->UIIngredients, lineUp);  // the very same list
      ExpectPlayable(*sub);
    }
  }
}

TEST(LevelGenerator, ARecipeThatLeavesNoCandidateIsNeverKept) {
  mox_test::ContentBuilder c;
  const auto* a = c.Fluid("A");
  const auto* b = c.Fluid("B");
  const auto* x = c.Topping("X");
  const auto* y = c.Topping("Y");
  const auto* z = c.Jelly("Z");
  c.Cube("Ice");
  // The first recipe rules out X, Y and Z, which are all the toppings and jellies, so no extra
  // button could be filled. The last recipe isn't drawn at all, which leaves "Plain" as the only
  // possible result.
  c.Recipe("Excludes everything", {{a, 1}}, {x, y, z});
  const FluidRecipe* kept = c.Recipe("Plain", {{b, 1}});
  c.Recipe("Last, never drawn", {{a, 1}});
  mox_test::CatalogScene catalog(std::move(c.content));
  // The catalog gets no authored levels, so number 0 is generated already. If both candidates are
  // equally likely, about half of the 200 numbers hit the impossible recipe first and have to draw
  // again.
  for (int n = 0; n < 200; ++n) EXPECT_EQ(DataManager::GetLevel(n)->FluidRecipe, kept);
}

// The counts of each type put into the catalog, and the message the generator must give for them.
struct BrokenCatalog {
  const char* name;
  int fluids, toppings, cubes;
  const char* error;  // part of the message
  friend void PrintTo(const BrokenCatalog& c, std::ostream* os) { *os << c.name; }
};

class LevelGeneratorFails : public ::testing::TestWithParam<BrokenCatalog> {};

TEST_P(LevelGeneratorFails, WithAClearErrorInsteadOfAnEndlessLoopOrAnOverrun) {
  const BrokenCatalog& p = GetParam();
  mox_test::ContentBuilder c;
  const IngredientFluid* first = nullptr;
  // Supplies one-letter names by position: index 0 gives "A" and index 2 gives "C", for up to
  // eight ingredients of a type.
  const std::string names = "ABCDEFGH";
  // After the loop, first points at the fluid made last, which is C when there are three. The
  // recipes just need some fluid that exists.
  for (int i = 0; i < p.fluids; ++i) first = c.Fluid(names.substr(static_cast<std::size_t>(i), 1));
  for (int i = 0; i < p.toppings; ++i) c.Topping("Topping " + names.substr(static_cast<std::size_t>(i), 1));
  for (int i = 0; i < p.cubes; ++i) c.Cube("Ice " + names.substr(static_cast<std::size_t>(i), 1));
  c.Recipe("R", {{first, 1}});
  // Since the last recipe is never drawn, this one is there to leave R as the sole candidate.
  c.Recipe("Last", {{first, 1}});
  mox_test::CatalogScene catalog(std::move(c.content));
  try {
    DataManager::GetLevel(5);
    FAIL() << "generated a level";
  } catch (const std::exception& e) {
    // The type of exception is left open; the message decides, so each row must fail for its own
    // reason and not by some other error.
    EXPECT_NE(std::string(e.what()).find(p.error), std::string::npos) << e.what();
  }
}

// Each row lacks one thing. Without toppings or jellies nothing can be chosen, a single topping
// can't fill the two extra places, and without ice the last place stays empty.
INSTANTIATE_TEST_SUITE_P(
    LevelGenerator, LevelGeneratorFails,
    ::testing::Values(BrokenCatalog{"NoToppingOrJellyToChoose", 3, 0, 1, "No recipe left a topping or jelly"},
                      BrokenCatalog{"TooFewForTheDecoys", 3, 1, 1, "Too few toppings and jellies"},
                      BrokenCatalog{"NoIceCube", 3, 2, 0, "no ice cube"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
