// moxtool: content tools for the people who author the game. See Usage() below.
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "data/ContentError.h"
#include "data/ContentValidator.h"
#include "data/DataManager.h"
#include "moxtool/AuditCommand.h"
#include "moxtool/CatalogJson.h"
#include "moxtool/PrefsCommand.h"
#include "moxtool/ToolCatalog.h"

namespace {

using quorvin::mox::data::ContentError;
using quorvin::mox::data::DataManager;

// Returns the exit code for bad usage, so callers can print and leave in one statement.
int Usage() {
  std::cerr << "usage:\n"
               "  moxtool validate [--content DIR]     check every content file, drawing each picture; exit 1 listing every problem\n"
               "  moxtool catalog [--content DIR]      ingredients, recipes, level counts and skins as JSON\n"
               "  moxtool level N [--content DIR]      level N (0-based) as the game plays it, as JSON\n"
               "  moxtool boss N [--content DIR]       boss level N (0-based) as JSON\n"
               "  moxtool audit FROM TO [--content DIR]  levels FROM to TO poured as their targets ask, scored;\n"
               "                                       exit 1 when one cannot be won\n"
               "  moxtool prefs get KEY --data-dir DIR\n"
               "  moxtool prefs set KEY VALUE --data-dir DIR\n"
               "  moxtool prefs delete KEY --data-dir DIR\n";
  return 2;
}

struct Arguments {
  std::vector<std::string> words;
  std::filesystem::path contentDir = MOX_CONTENT_DIR;
  // Has no default, unlike contentDir: prefs without --data-dir gets the usage text instead of a
  // guessed folder.
  std::optional<std::filesystem::path> dataDir;
};

// Options may stand anywhere among the words, and a repeated one keeps its last value. A result
// always holds at least one word, which Run relies on when it reads words[0].
std::optional<Arguments> Parse(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    if (word == "--content" || word == "--data-dir") {
      // An option as the last argument has no value to take; stopping here keeps ++i from stepping
      // past the arguments.
      if (i + 1 == argc) return std::nullopt;
      if (word == "--content") args.contentDir = argv[++i];
      else args.dataDir = argv[++i];
    } else {
      // An unknown option lands here as a plain word, so "catalog --x" is refused later by its
      // word count.
      args.words.push_back(word);
    }
  }
  if (args.words.empty()) return std::nullopt;
  return args;
}

// Expects the command and one number. "7" gives 7; "7a" stops after one of two characters and
// gives nullopt, as does a number too large for int.
std::optional<int> LevelNumber(const std::vector<std::string>& words) {
  if (words.size() != 2) return std::nullopt;
  try {
    std::size_t used = 0;
    int n = std::stoi(words[1], &used);
    if (used == words[1].size()) return n;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// Picks the command by its first word and returns the exit code. prefs and audit get the words
// after their name and check them themselves; the other commands check their word count here,
// before loading anything. An unknown command falls through to the usage text.
int Run(const Arguments& args) {
  const std::string& command = args.words[0];
  if (command == "prefs") {
    if (!args.dataDir) return Usage();
    return moxtool::PrefsCommand::Run({args.words.begin() + 1, args.words.end()}, *args.dataDir);
  }
  if (command == "audit") return moxtool::AuditCommand::Run({args.words.begin() + 1, args.words.end()}, args.contentDir);
  if (command == "validate") {
    if (args.words.size() != 1) return Usage();
    using quorvin::mox::data::ContentValidator;
    // Problems arrive as a ContentError that main prints, so reaching the next line means the
    // check passed.
    ContentValidator::Load(args.contentDir, ContentValidator::Pictures::Rasterize);
    std::cout << "content is valid: " << args.contentDir.string() << "\n";
    return 0;
  }
  if (command == "catalog") {
    if (args.words.size() != 1) return Usage();
    // Needs a name although it is not used again: a temporary would be destroyed at the semicolon,
    // before Catalog() asks the static DataManager.
    moxtool::ToolCatalog catalog(args.contentDir);
    std::cout << moxtool::CatalogJson::Catalog().dump(2) << "\n";
    return 0;
  }
  if (command == "level" || command == "boss") {
    std::optional<int> n = LevelNumber(args.words);
    if (!n) return Usage();
    moxtool::ToolCatalog catalog(args.contentDir);
    nlohmann::ordered_json out = command == "level" ? moxtool::CatalogJson::Level(*DataManager::GetLevel(*n))
                                                    : moxtool::CatalogJson::BossLevel(*DataManager::GetBossLevel(*n));
    std::cout << out.dump(2) << "\n";
    return 0;
  }
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Arguments> args = Parse(argc, argv);
  if (!args) return Usage();
  try {
    return Run(*args);
  } catch (const ContentError& e) {
    // Caught ahead of std::exception so that the full list of errors is printed, one per line, and
    // not a single what() text.
    for (const std::string& error : e.Errors()) std::cerr << error << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "moxtool: " << e.what() << "\n";
    return 1;
  }
}
