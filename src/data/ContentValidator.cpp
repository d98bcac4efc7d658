/*
 * Checks a whole content folder in one pass and gathers the problems of every part before failing.
 * Load runs the catalog loader first, then the localization, sound and picture checks, which all
 * append to one shared error list. A failure in one part does not stop the next, so a single
 * ContentError can report a bad catalog and a bad picture together. The catalog is returned only
 * if that list is still empty at the end.
 */
#include "data/ContentValidator.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "audio/MoxSoundEventEnumerator.h"
#include "data/ContentError.h"
#include "data/ContentLoader.h"
#include "engine/render/Texture.h"
#include "toolkit/io/CSVParser.h"
#include "toolkit/localization/LocalizationEngine.h"

namespace quorvin::mox::data {

namespace {

namespace fs = std::filesystem;
using nimbrel::localization::LocalizationEngine;

// Binary mode keeps the bytes as they are on disk. An empty file gives an empty string, while
// nullopt means it could not be opened, so callers can tell the two apart.
std::optional<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A set ignores order and repeats, so a translation may move or repeat a placeholder: "#a# #b#
// #a#" matches "#b# #a#", but "#a#" alone does not.
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder("#[A-Za-z0-9_.]+#");
  std::set<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
    out.insert(it->str());
  return out;
}

// Every language's column, a text for every id in each, and the same placeholders as the English text.
void CheckLocalization(const fs::path& dir, std::vector<std::string>& errors) {
  const std::string file = "localization.csv";
  std::optional<std::string> text = ReadText(dir / file);
  if (!text) {
    errors.push_back(file + ": cannot open " + (dir / file).string());
    return;
  }
  try {
    auto table = nimbrel::io::CSVParser::ParseCSVFileWithLineAndColumnHeaders(*text);
    std::vector<std::string> columns = table.GetColumnHeaders();
    std::vector<std::string> languages;
    for (LocalizationEngine::Language language : LocalizationEngine::ALL_LANGUAGES) {
      std::string name = LocalizationEngine::ToString(language);
      if (std::find(columns.begin(), columns.end(), name) == columns.end())
        errors.push_back(file + ": header: no column " + name);
      else
        languages.push_back(name);
    }
    for (const std::string& id : table.GetLineHeaders()) {
      // The guard keeps the lookup away from an ENG column that the header lacks.
      const std::string english = languages.empty() || languages[0] != "ENG" ? "" : table.Item(id, "ENG").StringValue;
      for (const std::string& language : languages) {
        const std::string& cell = table.Item(id, language).StringValue;
        if (cell.empty()) errors.push_back(file + ": " + id + ": " + language + ": no text");
        else if (language != "ENG" && Placeholders(cell) != Placeholders(english))
          errors.push_back(file + ": " + id + ": " + language + ": its placeholders differ from the ENG text's");
      }
    }
  } catch (const std::exception& e) {
    // A table that cannot be parsed becomes one more message; those already added stay.
    errors.push_back(file + ": " + e.what());
  }
}

void CheckSounds(const fs::path& dir, std::vector<std::string>& errors) {
  try {
    audio::MoxSoundEventEnumerator::Check(dir / "sounds.json");
  } catch (const ContentError& e) {
    errors.insert(errors.end(), e.Errors().begin(), e.Errors().end());
  }
}

void CheckPictures(const fs::path& dir, ContentValidator::Pictures pictures, std::vector<std::string>& errors) {
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(dir / "sprites", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".svg") files.push_back(it->path());
  // Directory iteration has no specified order; sorting keeps the messages in the same order on
  // every machine.
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    const std::string file = fs::relative(path, dir).generic_string();
    std::optional<std::string> svg = ReadText(path);
    std::string problem = svg ? engine::Texture::SvgProblem(*svg) : "cannot open " + path.string();
    // The order of these tests matters: an empty problem proves that svg holds a text, so it can
    // be dereferenced, and drawing is skipped for pictures already rejected.
    if (problem.empty() && pictures == ContentValidator::Pictures::Rasterize &&
        engine::Texture::FromSvgText(*svg, 0, 0, path.string())->IsPlaceholder())
      problem = "cannot be rasterized";
    if (!problem.empty()) errors.push_back(file + ": " + problem);
  }
}

}  // namespace

Content ContentValidator::Load(const fs::path& contentDir, Pictures pictures) {
  std::vector<std::string> errors;
  std::optional<Content> content;
  try {
    content = ContentLoader::Load(contentDir);
  } catch (const ContentError& e) {
    // content stays empty here, yet the checks below still run because they need only the folder.
    errors = e.Errors();
  }
  CheckLocalization(contentDir, errors);
  CheckSounds(contentDir, errors);
  CheckPictures(contentDir, pictures, errors);
  if (!errors.empty()) throw ContentError(std::move(errors));
  return std::move(*content);
}

}  // namespace quorvin::mox::data
