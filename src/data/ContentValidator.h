#pragma once
// Every content file the game reads, checked before the game starts: the catalog (ContentLoader),
// localization.csv, sounds.json and the pictures under sprites/. The game and `moxtool validate` go
// through here, so both refuse the same content with the same messages.
#include <filesystem>

#include "data/Content.h"

namespace quorvin::mox::data {

class ContentValidator final {
 public:
  // ReadSizes checks each picture's declared size (cheap, at every start); Rasterize also draws it.
  enum class Pictures { ReadSizes, Rasterize };

  // The catalog, once every file is sound. Throws ContentError listing the problems of all files,
  // each as "file: entry: field: problem".
  static Content Load(const std::filesystem::path& contentDir, Pictures pictures);
};

}  // namespace quorvin::mox::data
