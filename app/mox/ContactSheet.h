#pragma once
// One PNG of a screen's variants side by side: a row per screen shape, a column per language, each
// picture scaled down by the same factor, with the columns' and rows' names written above and beside.
#include <filesystem>
#include <string>
#include <vector>

namespace mox_app {

struct ContactSheetDef {
  std::vector<std::string> columns;  // names over the columns
  std::vector<std::string> rows;     // names beside the rows
  // cells[row][column]: a PNG, or a path that does not exist (a grey cell says "missing").
  std::vector<std::vector<std::filesystem::path>> cells;
  float scale = 2.0f / 3;      // of each picture
  std::filesystem::path font;  // for the names
};

class ContactSheet final {
 public:
  // Writes the sheet; false (with `error` set) when it cannot be made or written.
  static bool Write(const ContactSheetDef& def, const std::filesystem::path& out, std::string& error);
};

}  // namespace mox_app
