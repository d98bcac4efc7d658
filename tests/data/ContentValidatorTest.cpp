/*
 * Damages the content one file at a time and checks that loading it is refused with a single error
 * line that names the file and the fault. A table of Damage rows drives the parameterised fixture,
 * which gives each case its own temporary copy of the content folder. The test reads the chosen
 * file as text, passes it through the row's Edit, writes the result back and loads the whole copy.
 * A separate test loads the undamaged folder, so a refusal in the other cases can be put down to
 * the edit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/ContentError.h"
#include "data/ContentValidator.h"
#include "support/LogCapture.h"

using namespace quorvin::mox::data;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps line endings as they are on disk, so Replace searches the real bytes. A file
// that can't be opened gives an empty text, not an error.
std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using Edit = std::function<std::string(const std::string&)>;

// The pointer is a JSON Pointer: "/AllIngredients/0/Name" is the Name of the first element of
// AllIngredients. Assigning through it creates a missing last member, so a misspelt field name
// adds a field and raises no error here.
Edit Set(const std::string& pointer, nlohmann::json value) {
  return [=](const std::string& text) {
    nlohmann::json doc = nlohmann::json::parse(text);
    doc[nlohmann::json::json_pointer(pointer)] = value;
    // The whole document is written anew, so layout and key order may change, but only the value
    // at the pointer differs.
    return doc.dump(1);
  };
}
// Changes only the first occurrence of the text. The text is taken by value because replace works
// in place.
Edit Replace(const std::string& from, const std::string& to) {
  return [=](std::string text) {
    std::size_t at = text.find(from);
    // Without this throw, a row whose text is no longer in the content would test an undamaged
    // file.
    if (at == std::string::npos) throw std::logic_error("no \"" + from + "\" to replace");
    return text.replace(at, from.size(), to);
  };
}
// Cuts by bytes, rounding down: a text of 101 bytes keeps its first 50.
Edit Truncated() {
  return [](const std::string& text) { return text.substr(0, text.size() / 2); };
}
Edit Empty() {
  return [](const std::string&) { return std::string(); };
}

struct Damage {
  std::string file;
  // Joined to the file name to make the test's name, so the pair must be unique in the table.
  const char* how;
  Edit edit;
  std::string error;  // the one error line starts with "file: " and holds this
};

// GoogleTest finds this by argument lookup and prints "levels.json wrong type" for a failed case
// instead of the raw bytes of the struct.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.file << " " << d.how; }

// A copy of the shipped content with one file damaged; the shipped content itself is checked to be valid.
class DamagedContent : public ::testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    // The process id separates test processes that run at the same time, and the counter separates
    // cases within one process.
    dir = fs::path(::testing::TempDir()) / ("mox-content-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam().error.size()) +
                                            "-" + std::to_string(counter++));
    // Clears what an earlier run may have left under the same name; the copy below has no
    // overwrite option and would fail on files that already exist.
    fs::remove_all(dir);
    fs::copy(MOX_CONTENT_DIR, dir, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Static because GoogleTest makes a new fixture object for each case, which would restart an
  // ordinary member at 0.
  static inline int counter = 0;
  fs::path dir;
};

TEST_P(DamagedContent, IsRefusedWithOneErrorNamingTheFileEntryAndField) {
  const Damage& d = GetParam();
  const fs::path path = dir / d.file;
  // The file must be read before the next statement opens it for writing, because truncation
  // empties it.
  const std::string damaged = d.edit(Read(path));
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // Load reads the file.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
  mox_test::LogCapture quiet;
  try {
    ContentValidator::Load(dir, ContentValidator::Pictures::Rasterize);
    ADD_FAILURE() << "accepted";
  } catch (const ContentError& e) {
    // Stops the test here if the list is empty, so the access to element 0 below is valid. Exactly
    // one line also means that a fault brings no follow-on errors.
    ASSERT_EQ(e.Errors().size(), 1u) << ::testing::PrintToString(e.Errors());
    const std::string& line = e.Errors()[0];
    // With a start position of 0, rfind can match only at the front, so this is a "starts with"
    // check.
    EXPECT_EQ(line.rfind(d.file + ": ", 0), 0u) << line;
    EXPECT_NE(line.find(d.error), std::string::npos) << line;
  }
}

std::vector<Damage> Damages() {
  // These rows depend on the content itself, such as "Milk Tea" being the first recipe and
  // "CupFill" the second sound, so reordering the content means changing them too.
  std::vector<Damage> out = {
      {"ingredients.json", "wrong type", Set("/AllIngredients/0/Name", 5), "AllIngredients[0]: Name: must be a non-empty text"},
      {"ingredients.json", "out of range", Set("/AllIngredients/0/InstantiationSpeedFactor", -1), "InstantiationSpeedFactor: must be above 0"},
      {"ingredients.json", "unknown name", Set("/AllIngredients/0/Type", "Gas"), "Type: unknown value \"Gas\""},
      {"ingredients.json", "huge", Set("/AllIngredients/0/InstantiationSpeedFactor", 1e300), "InstantiationSpeedFactor: must be a number"},
      {"recipes.json", "wrong type", Set("/FluidRecipes/0/Fluids", "Milk"), "FluidRecipes[0] \"Milk Tea\": Fluids"},
      {"recipes.json", "out of range", Set("/FluidRecipes/0/Fluids/0/Proportion", 7), "Fluids[0].Proportion: must be above 0 and at most 1"},
      {"recipes.json", "unknown name", Set("/FluidRecipes/0/Fluids/0/Fluid", "Lava"), "unknown ingredient \"Lava\""},
      {"levels.json", "wrong type", Set("/Levels/0/Easy", "yes"), "Levels[0]: Easy"},
      {"levels.json", "out of range", Set("/Levels/0/SpeedFactor", -2), "Levels[0]: SpeedFactor: must be above 0"},
      {"levels.json", "unknown name", Set("/Levels/0/FluidRecipe", "Nope"), "Levels[0]: FluidRecipe: unknown recipe \"Nope\""},
      {"boss_levels.json", "wrong type", Set("/BossLevels/0/Levels", 3), "BossLevels[0]: Levels"},
      {"boss_levels.json", "unknown name", Set("/BossLevels/0/UIIngredients/0", "Lava"), "unknown ingredient \"Lava\""},
      {"skins.json", "wrong type", Set("/Skins/0/Sprite", true), "Skins[0] \"Cup1\": Sprite"},
      {"skins.json", "unknown name", Set("/Skins/0/UnlockMethod", "Stolen"), "UnlockMethod: unknown value \"Stolen\""},
      {"roulette_prices.json", "wrong type", Set("/CheapRoulettePrices/0", "cheap"), "CheapRoulettePrices[0]: must be a whole number"},
      {"roulette_prices.json", "out of range", Set("/CheapRoulettePrices/0", -100), "CheapRoulettePrices[0]: a price must be above 0"},
      {"roulette_prices.json", "huge", Set("/CheapRoulettePrices/0", 18446744073709551615ull), "CheapRoulettePrices[0]: must be a whole number"},
      {"ranks.json", "wrong type", Set("/Ranks/0/IsWin", "no"), "Ranks[0]: IsWin"},
      {"ranks.json", "out of range", Set("/Ranks/0/MinGrade", 500), "MinGrade: no grade is above 100"},
      {"initial_record.json", "wrong type", Set("/PlayerData/Currency", "lots"), "PlayerData: Currency: must be a whole number"},
      {"initial_record.json", "out of range", Set("/PlayerData/Keys", 99), "PlayerData: Keys: 99 is out of range: must be 0 to 3"},
      {"initial_record.json", "unknown name", Set("/PlayerData/EquippedCup", "Cup99"), "EquippedCup: \"Cup99\" is not a Cup skin"},
      {"initial_record.json", "huge", Set("/PlayerData/Level", 1e40), "PlayerData: Level: must be a whole number"},
      {"sounds.json", "wrong type", Set("/1/Clip", 5), "[1] \"CupFill\": Clip: expected the clip's file name"},
      {"sounds.json", "out of range", Set("/1/DefaultVolumeScale", -1), "DefaultVolumeScale: expected a number >= 0"},
      {"sounds.json", "unknown name", Set("/1/Event", "Boom"), "[1] \"CupFill\": Event"},
      {"sounds.json", "leaves the folder", Set("/1/Clip", "../../../etc/passwd"), "must be a file name in the sounds folder"},
      {"localization.csv", "wrong type", Replace("UI/Main/Title;Mox;Mox;", "UI/Main/Title;Mox;"), "inconsistent number"},
      {"localization.csv", "unknown name", Replace(";CHI", ";XXX"), "header: no column CHI"},
      {"localization.csv", "out of range", Replace("UI/Main/Start;Play;", "UI/Main/Start;;"), "UI/Main/Start: ENG: no text"},
      {"sprites/skins/Cup1.svg", "huge", Replace("width=\"300\" height=\"360\"", "width=\"21600\" height=\"6000\""),
       "declares 21600x6000: each side must be at most 4096"},
      {"sprites/skins/Cup1.svg", "no size", Replace("width=\"300\" height=\"360\" viewBox=\"0 0 300 360\"", ""), "declares no width"},
  };
  // These two faults need no knowledge of a file's fields: neither half of a JSON document nor an
  // empty text can be parsed, so one message serves all nine files.
  for (const char* file : {"ingredients.json", "recipes.json", "levels.json", "boss_levels.json", "skins.json", "roulette_prices.json",
                           "ranks.json", "initial_record.json", "sounds.json"}) {
    out.push_back({file, "truncated", Truncated(), "not valid JSON"});
    out.push_back({file, "empty", Empty(), "not valid JSON"});
  }
  // The half-way cut is expected to fall inside a row, which leaves that row with fewer cells than
  // the header.
  out.push_back({"localization.csv", "truncated", Truncated(), "inconsistent number"});
  out.push_back({"localization.csv", "empty", Empty(), "no header row"});
  out.push_back({"sprites/skins/Cup1.svg", "truncated", Truncated(), "malformed"});
  out.push_back({"sprites/skins/Cup1.svg", "empty", Empty(), "malformed"});
  return out;
}

// GoogleTest accepts only letters, digits and underscores here: "levels.json" with "wrong type"
// becomes "levels_json_wrong_type".
std::string CaseName(const ::testing::TestParamInfo<Damage>& info) {
  std::string name = info.param.file + "_" + info.param.how;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedContent, ::testing::ValuesIn(Damages()), CaseName);

TEST(ContentValidator, TheShippedContentIsValidPicturesIncluded) {
  mox_test::LogCapture log;
  EXPECT_NO_THROW(ContentValidator::Load(MOX_CONTENT_DIR, ContentValidator::Pictures::Rasterize));
  // Load could log an error and still return, so the log is checked as well as the absence of an
  // exception.
  EXPECT_TRUE(log.Errors().empty()) << ::testing::PrintToString(log.Errors());
}

}  // namespace
