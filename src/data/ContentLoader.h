#pragma once
// Reads the content folder into a Content and checks all of it: fields, references between files,
// and the rules the game relies on (line-ups the screen can show, levels the player can pour,
// catalogs the level generator can always draw from).
#include <filesystem>

#include "data/Content.h"
#include "data/ContentError.h"

namespace quorvin::mox::data {

class ContentLoader final {
 public:
  // Throws ContentError listing every problem found, each as "file: entry: field: problem".
  static Content Load(const std::filesystem::path& contentDir);
};

}  // namespace quorvin::mox::data
