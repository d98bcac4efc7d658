// Any bytes as an SVG picture: the image loader is only ever handed what the size check let through,
// and whatever comes back is the placeholder or a picture within the size cap. Half the inputs are
// wrapped in a sound root element, so that the loader itself gets shapes of every kind to draw.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
  (void)quiet;
  if (size == 0) return 0;
  // The first byte: the size asked for (0 to 448 on each side in steps of 64, 0 being "the picture's
  // own") and whether to wrap the rest in a root element.
  const int width = (data[0] & 7) * 64, height = ((data[0] >> 3) & 7) * 64;
  std::string svg(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] & 0x40) svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200">)" + svg + "</svg>";
  auto texture = engine::Texture::FromSvgText(svg, width, height, "fuzz");
  if (!texture) std::abort();
  if (!texture->IsPlaceholder() &&
      (texture->width() > engine::Texture::MAX_SVG_SIDE || texture->height() > engine::Texture::MAX_SVG_SIDE))
    std::abort();
  return 0;
}
