#pragma once
// Textures rasterized from SVG files, kept by file and pixel size so each file is rasterized once per
// size. A file that fails is reported once and its placeholder is cached like a success.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache final {
 public:
  // The SVG at path rasterized at width x height (0 on one axis keeps the aspect ratio, both 0 its own size).
  static std::shared_ptr<Texture> Svg(const std::string& path, int width, int height);
  static void Clear();
  static std::size_t Size();
};

}  // namespace engine
