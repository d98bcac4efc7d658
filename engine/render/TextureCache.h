#pragma once
// Textures of SVG files, kept by file and logical size, so a picture shown in several places shares one
// texture (rasterized at the largest size it is drawn at, see Texture). A file that fails is reported
// once and its placeholder is cached like a success.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache final {
 public:
  // The SVG at path at logical size width x height (0 on one axis keeps the aspect ratio, both 0 its own size).
  static std::shared_ptr<Texture> Svg(const std::string& path, int width, int height);
  static void Clear();
  static std::size_t Size();
};

}  // namespace engine
