// The game's own table against the game's own code: every text id that code or content names must
// be translated in all six languages, with the same placeholders everywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "toolkit/io/CSVParser.h"
#include "toolkit/localization/LocalizationEngine.h"

using nimbrel::io::CSVFileWithLineAndColumnHeaders;
using nimbrel::io::CSVParser;
using nimbrel::localization::LocalizationEngine;

namespace fs = std::filesystem;

namespace {

// The build passes this folder in as a macro. The second test looks for src beside it through
// parent_path(), so the macro must not end in a slash, which would make parent_path() return the
// content folder itself.
const fs::path CONTENT_DIR = MOX_CONTENT_DIR;

// A file that cannot be opened gives an empty string, so it names no ids and raises no error here.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each text id found in string literals under `root`, with the first file that names it.
std::map<std::string, std::string> TextIdsIn(const fs::path& root, const std::set<std::string>& extensions) {
  // Group 1 is the id without its quotes. A literal with a backslash in it is not matched, and one
  // that is only the front part of an id joined at run time counts as a whole id.
  static const std::regex literal(R"re("((?:UI|MSG)/[^"\\]+)")re");
  std::map<std::string, std::string> ids;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || !extensions.contains(entry.path().extension().string())) continue;
    std::string text = ReadFile(entry.path());
    // The iterator keeps pointing into `text`, so the string has to outlive the loop. emplace
    // leaves an existing entry alone, which is how the first file wins.
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
      ids.emplace((*it)[1].str(), entry.path().lexically_relative(root.parent_path()).string());
  }
  return ids;
}

std::set<std::string> Placeholders(const std::string& cell) {
  // "Level #X#" gives {#X#}. Being a set, the result ignores order and repeats, so a translation
  // may move a placeholder within the sentence.
  static const std::regex placeholder("#[^#\\s]+#");
  std::set<std::string> out;
  for (std::sregex_iterator it(cell.begin(), cell.end(), placeholder), end; it != end; ++it) out.insert(it->str());
  return out;
}

struct LocalizationTableTest : ::testing::Test {
  CSVFileWithLineAndColumnHeaders table =
      CSVParser::ParseCSVFileWithLineAndColumnHeadersFromFile((CONTENT_DIR / "localization.csv").string());
};

}  // namespace

TEST_F(LocalizationTableTest, EveryLanguageHasAColumnAndEveryRowTheSamePlaceholders) {
  std::vector<std::string> headers = table.GetColumnHeaders();
  for (auto language : LocalizationEngine::ALL_LANGUAGES)
    EXPECT_NE(std::ranges::find(headers, LocalizationEngine::ToString(language)), headers.end())
        << LocalizationEngine::ToString(language);
  for (const std::string& id : table.GetLineHeaders()) {
    std::set<std::string> english = Placeholders(table.Item(id, "ENG").StringValue);
    for (auto language : LocalizationEngine::ALL_LANGUAGES)
      EXPECT_EQ(Placeholders(table.Item(id, LocalizationEngine::ToString(language)).StringValue), english)
          << id << " in " << LocalizationEngine::ToString(language);
  }
}

TEST_F(LocalizationTableTest, EveryTextIdNamedByCodeOrContentIsTranslatedEverywhere) {
  std::map<std::string, std::string> used = TextIdsIn(CONTENT_DIR.parent_path() / "src", {".h", ".cpp"});
  // merge keeps the entry already there, so an id named by both code and content is reported with
  // its source file.
  used.merge(TextIdsIn(CONTENT_DIR, {".json"}));
  if (used.empty()) GTEST_SKIP() << "no code or content names a text id yet";
  for (const auto& [id, file] : used) {
    for (auto language : LocalizationEngine::ALL_LANGUAGES) {
      const char* column = LocalizationEngine::ToString(language);
      try {
        EXPECT_FALSE(table.Item(id, column).StringValue.empty()) << id << " (" << file << ") is empty in " << column;
      } catch (const std::out_of_range&) {
        ADD_FAILURE() << id << " (" << file << ") is not in localization.csv";
        // Leaves the language loop only, so a missing id is reported once and the next id is still
        // checked.
        break;
      }
    }
  }
}
