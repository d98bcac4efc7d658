/*
 * Checks that the loader accepts the shipped content and turns down damaged copies with precise
 * messages. The fixture copies the content folder, a test changes one file in the copy, and Errors
 * loads it and hands back the messages. Most damage is described in a table of cases, each pairing
 * a JSON edit with the message it must cause. The edits address entries of the shipped files by
 * index, so reordering or rewriting that content can invalidate cases here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/ContentLoader.h"

using namespace quorvin::mox::data;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

std::size_t CountOf(const Content& c, Ingredient::Type type) {
  // count_if returns a signed number; the cast lets it be compared with the unsigned literals
  // below without a sign mismatch.
  return static_cast<std::size_t>(std::count_if(c.AllIngredients.begin(), c.AllIngredients.end(),
                                                [=](const auto& i) { return i->IngredientType() == type; }));
}

TEST(ContentLoader, TheShippedContentIsTheCatalogTheGameNeeds) {
  Content c = ContentLoader::Load(MOX_CONTENT_DIR);
  // Exact counts are limits the game relies on, such as three fluids for the dispenser buttons,
  // while the minimums leave room for more content.
  EXPECT_EQ(CountOf(c, Ingredient::Type::Fluid), 3u);
  EXPECT_GE(CountOf(c, Ingredient::Type::Topping), 4u);
  EXPECT_GE(CountOf(c, Ingredient::Type::Jelly), 2u);
  EXPECT_GE(CountOf(c, Ingredient::Type::FloatingCube), 2u);
  EXPECT_GE(c.FluidRecipes.size(), 12u);
  EXPECT_GE(c.Levels.size(), 20u);
  EXPECT_GE(c.BossLevels.size(), 3u);
  for (const auto& boss : c.BossLevels) EXPECT_EQ(boss->Levels.size(), 3u);
  ASSERT_EQ(c.Skins.size(), 40u);
  EXPECT_EQ(c.Skins[0]->name, "Cup1");
  EXPECT_EQ(c.Skins[1]->name, "Lid1");
  // Walks the enumerators by number from 0 up to Unused, so Unused has to stay behind every method
  // that is in use; one added after it would go unchecked.
  for (int m = 0; m < static_cast<int>(SkinUnlockMethod::Unused); ++m) {
    auto method = static_cast<SkinUnlockMethod>(m);
    // The conditional below picks which flag to set, so any skin that is not a cup counts as a
    // lid.
    bool cup = false, lid = false;
    for (const auto& s : c.Skins)
      if (s->UnlockMethod == method) (s->Type() == SkinType::Cup ? cup : lid) = true;
    EXPECT_TRUE(cup && lid) << NameOf(method) << " offers cups and lids";
  }
  EXPECT_EQ(c.InitialPlayerData.UnlockedSkins, (std::vector<std::string>{"Cup1", "Lid1"}));
  EXPECT_EQ(c.CurrencyRewards, (std::vector<CurrencyReward>{{0.0f, 50, 0}, {0.6f, 100, 1}, {0.9f, 250, 2}}));
}

// A copy of the shipped content with one file edited.
class BrokenContent : public ::testing::Test {
 protected:
  void SetUp() override {
    // Unique per process: other builds of the tree may run these tests at the same time.
    m_Dir = fs::path(::testing::TempDir()) / ("mox-broken-content-" + std::to_string(::getpid()));
    // A run that was cut short may have left a folder under the same process number, and its
    // edited files must not mix with the new copy.
    fs::remove_all(m_Dir);
    fs::copy(MOX_CONTENT_DIR, m_Dir, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(m_Dir); }

  // Reads, changes and rewrites one file of the copy. The input stream is a temporary that closes
  // at the end of its statement, before the file is opened again for writing. The file must still
  // be valid JSON, or the parse throws.
  void Edit(const std::string& file, const std::function<void(json&)>& edit) {
    json j = json::parse(std::ifstream(m_Dir / file));
    edit(j);
    std::ofstream(m_Dir / file) << j.dump(2);
  }
  // Replaces the whole file with raw text, for content that Edit could not produce because it
  // writes well-formed JSON.
  void Write(const std::string& file, const std::string& text) { std::ofstream(m_Dir / file) << text; }

  // An empty list means the content loaded, so a case whose damage goes unnoticed fails on the
  // number of messages. Exceptions of another type are not caught and fail the test.
  std::vector<std::string> Errors() {
    try {
      ContentLoader::Load(m_Dir);
    } catch (const ContentError& e) {
      return e.Errors();
    }
    return {};
  }

  fs::path m_Dir;
};

// One kind of damage: the file to edit, the edit itself and the message expected from it. The name
// also becomes part of the test's name.
struct BrokenCase {
  const char* name;
  const char* file;
  std::function<void(json&)> edit;
  const char* error;  // the whole message, or its start when it ends in a path
  // GoogleTest finds this by argument-dependent lookup and prints the case's name; without it, it
  // would dump the bytes of the struct.
  friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class BrokenContentCase : public BrokenContent, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenContentCase, StopsWithOneMessageNamingTheFileTheEntryAndTheField) {
  Edit(GetParam().file, GetParam().edit);
  std::vector<std::string> errors = Errors();
  // Has to be an ASSERT, since the next line reads the first element. Exactly one message also
  // means that the edit must break one rule and set off no others.
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  // Compares only as much as the expected text holds, so a path at the end may differ from machine
  // to machine; a message that is too short still fails.
  EXPECT_EQ(errors[0].substr(0, std::string(GetParam().error).size()), GetParam().error);
}

// Each edit is shaped to trip a single rule. For half a piece, 0.5025 of 200 pieces is 100.5, and
// the other share becomes 0.4975 so that the sum stays 1. For the unsorted coin table, entry 1 is
// raised to 0.95, above entry 2's 0.9, and the message names entry 2, the one that fails to rise.
// The function at the end supplies the test names, so case names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    ContentLoader, BrokenContentCase,
    ::testing::Values(
        BrokenCase{"UnknownRecipe", "levels.json", [](json& j) { j["Levels"][3]["FluidRecipe"] = "Lemonade"; },
                   "levels.json: Levels[3]: FluidRecipe: unknown recipe \"Lemonade\""},
        BrokenCase{"MisspeltField", "levels.json", [](json& j) { j["Levels"][6]["Topings"] = "Min16"; },
                   "levels.json: Levels[6]: Topings: unknown field"},
        BrokenCase{"WrongKind", "levels.json", [](json& j) { j["Levels"][3]["ToppingsIngredients"][0] = "Grape Jelly"; },
                   "levels.json: Levels[3]: ToppingsIngredients[0]: \"Grape Jelly\" is a Jelly, not a Topping"},
        BrokenCase{"TargetWithoutAButton", "levels.json", [](json& j) { j["Levels"][5]["UIIngredients"] = {"Tea", "Berry Juice", "Ice Cube"}; },
                   "levels.json: Levels[5]: UIIngredients: has no button for \"Mango Boba\", which the target asks for"},
        BrokenCase{"LineUpTooLong", "levels.json",
                   [](json& j) { j["Levels"][11]["UIIngredients"].push_back("Mint Ice"); },
                   "levels.json: Levels[11]: UIIngredients: the line-up holds 7 ingredients; the screen shows 2 to 6 buttons"},
        BrokenCase{"AmountWithoutIngredient", "levels.json",
                   [](json& j) { j["Levels"][1]["Jellies"] = "Max21"; },
                   "levels.json: Levels[1]: JelliesIngredients: Jellies is Max21 but no ingredient shares it"},
        BrokenCase{"IncompatibleTopping", "levels.json",
                   [](json& j) { j["Levels"][12]["Toppings"] = "Min16"; j["Levels"][12]["ToppingsIngredients"] = {"Tapioca Pearls"}; },
                   "levels.json: Levels[12]: ToppingsIngredients: \"Tapioca Pearls\" does not go with \"Berry Punch\" (its IncompatibleIngredients)"},
        BrokenCase{"FirstTutorialWithoutTopping", "levels.json",
                   [](json& j) { j["Levels"][0].erase("Toppings"); j["Levels"][0].erase("ToppingsIngredients"); },
                   "levels.json: Levels[0]: ToppingsIngredients: the first-level tutorial pours this level's first topping: level 0 needs one"},
        BrokenCase{"SecondTutorialWithOneFluid", "levels.json", [](json& j) { j["Levels"][1]["FluidRecipe"] = "Black Tea"; },
                   "levels.json: Levels[1]: FluidRecipe: the second-level tutorial pours two fluids: level 1 needs a recipe of two or more"},
        BrokenCase{"IceCubeTutorialOutOfPlace", "levels.json", [](json& j) { j["Levels"][2]["UIIngredients"] = {"Ice Cube", "Milk", "Tea"}; },
                   "levels.json: Levels[2]: UIIngredients: the ice-cube tutorial points at the third button of the first row: level 2 needs its ice cube there"},
        BrokenCase{"SubLevelWithItsOwnLineUp", "boss_levels.json",
                   [](json& j) { j["BossLevels"][1]["Levels"][2]["UIIngredients"] = {"Milk", "Tea"}; },
                   "boss_levels.json: BossLevels[1]: Levels[2].UIIngredients: the sub-levels share the boss level's UIIngredients"},
        BrokenCase{"SubLevelTargetOffTheLineUp", "boss_levels.json",
                   [](json& j) { j["BossLevels"][0]["Levels"][1]["FloatingCubesIngredients"] = {"Mint Ice"}; },
                   "boss_levels.json: BossLevels[0]: UIIngredients: has no button for \"Mint Ice\", which the target asks for"},
        BrokenCase{"BadColour", "ingredients.json", [](json& j) { j["AllIngredients"][0]["IngredientColor"] = "white"; },
                   "ingredients.json: AllIngredients[0] \"Milk\": IngredientColor: \"white\" is not a colour (#RRGGBB or #RRGGBBAA)"},
        BrokenCase{"FourFluids", "ingredients.json",
                   [](json& j) { json soda = j["AllIngredients"][0]; soda["Name"] = "Soda"; j["AllIngredients"].push_back(soda); },
                   "ingredients.json: AllIngredients: 4 fluids: a generated line-up holds every fluid, up to two extras and an ice cube, "
                   "so more than 3 overflow the six dispenser buttons"},
        BrokenCase{"SharesNotAddingUp", "recipes.json", [](json& j) { j["FluidRecipes"][0]["Fluids"][1]["Proportion"] = 0.25; },
                   "recipes.json: FluidRecipes[0] \"Milk Tea\": Fluids: the shares add up to 0.750000, not 1"},
        BrokenCase{"ShareOfHalfAPiece", "recipes.json",
                   [](json& j) { j["FluidRecipes"][0]["Fluids"][0]["Proportion"] = 0.5025; j["FluidRecipes"][0]["Fluids"][1]["Proportion"] = 0.4975; },
                   "recipes.json: FluidRecipes[0] \"Milk Tea\": Fluids[0].Proportion: is 100.500000 pieces of a 200-piece cup; it must be a whole number"},
        BrokenCase{"FluidTwice", "recipes.json", [](json& j) { j["FluidRecipes"][0]["Fluids"][1]["Fluid"] = "Milk"; },
                   "recipes.json: FluidRecipes[0] \"Milk Tea\": Fluids[1].Fluid: \"Milk\" is listed twice"},
        BrokenCase{"RecipeLeavingTooFewCandidates", "recipes.json",
                   [](json& j) {
                     // With these four ruled out, no topping and two jellies remain. At most one
                     // jelly may be used, so only one of the two extras needed can be filled.
                     j["FluidRecipes"][2]["IncompatibleIngredients"] = {"Tapioca Pearls", "Mango Boba", "Blueberries", "Lime Pearls"};
                   },
                   "recipes.json: FluidRecipes[2] \"Berry Iced Tea\": IncompatibleIngredients: leaves 0 toppings and 2 jellies: "
                   "a generated level needs 2 of them, at most one a jelly"},
        BrokenCase{"MissingPicture", "skins.json", [](json& j) { j["Skins"][5]["Sprite"] = "sprites/skins/Cup99.svg"; },
                   "skins.json: Skins[5] \"Lid3\": Sprite: no picture at "},
        BrokenCase{"TenSkinsOnAPage", "skins.json", [](json& j) { j["Skins"][9]["UnlockMethod"] = "RouletteCheap"; },
                   "skins.json: Skins: 10 skins unlock by RouletteCheap; a shop page shows 9"},
        BrokenCase{"TooFewPrices", "roulette_prices.json", [](json& j) { j["CheapRoulettePrices"].erase(8); },
                   "roulette_prices.json: CheapRoulettePrices: 8 prices for 9 RouletteCheap skins: the last ones could never be bought"},
        BrokenCase{"NoCoinTable", "chest_rewards.json", [](json& j) { j["CurrencyRewards"] = json::array(); },
                   "chest_rewards.json: CurrencyRewards: empty: every chest but the best reward pays from this table"},
        BrokenCase{"UnsortedCoinTable", "chest_rewards.json", [](json& j) { j["CurrencyRewards"][1]["Probability"] = 0.95; },
                   "chest_rewards.json: CurrencyRewards[2]: Probability: must be above the previous entry's"},
        BrokenCase{"ChanceAboveOne", "chest_rewards.json", [](json& j) { j["CurrencyRewards"][2]["Probability"] = 1.5; },
                   "chest_rewards.json: CurrencyRewards[2]: Probability: must be 0 to 1"},
        BrokenCase{"NegativeChance", "chest_rewards.json", [](json& j) { j["CurrencyRewards"][0]["Probability"] = -0.1; },
                   "chest_rewards.json: CurrencyRewards[0]: Probability: must be 0 to 1"},
        BrokenCase{"FourPiles", "chest_rewards.json", [](json& j) { j["CurrencyRewards"][2]["Tier"] = 3; },
                   "chest_rewards.json: CurrencyRewards[2]: Tier: must be 0 to 2"},
        BrokenCase{"NoRankAtZero", "ranks.json", [](json& j) { j["Ranks"][0]["MinGrade"] = 10; },
                   "ranks.json: Ranks: grade 0 must earn a rank"},
        BrokenCase{"LosingAboveWinning", "ranks.json", [](json& j) { j["Ranks"][5]["IsWin"] = false; },
                   "ranks.json: Ranks[5]: IsWin: a rank above a winning rank must win too"},
        BrokenCase{"LidThatIsACup", "initial_record.json", [](json& j) { j["PlayerData"]["EquippedLid"] = "Cup1"; },
                   "initial_record.json: PlayerData: EquippedLid: \"Cup1\" is not a Lid skin"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Two faults in separate entries must both come back, in the order of the entries: loading may not
// stop at the first.
TEST_F(BrokenContent, EveryBrokenEntryOfAFileIsReported) {
  Edit("levels.json", [](json& j) {
    j["Levels"][3]["Easy"] = "yes";
    // Zero is the boundary value: the factor has to be strictly above it.
    j["Levels"][7]["SpeedFactor"] = 0;
  });
  EXPECT_EQ(Errors(), (std::vector<std::string>{"levels.json: Levels[3]: Easy: must be true or false",
                                                "levels.json: Levels[7]: SpeedFactor: must be above 0"}));
}

TEST_F(BrokenContent, AFileThatIsNotJson) {
  // Cut off inside the array, so the parser fails before any entry can be checked.
  Write("ranks.json", "{\"Ranks\": [");
  std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test. The parser's own wording after it is left open.
  EXPECT_EQ(errors[0].rfind("ranks.json: not valid JSON: ", 0), 0u) << errors[0];
}

}  // namespace
