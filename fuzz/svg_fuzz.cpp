// Any bytes as an SVG picture: the image loader is only ever handed what the size check let through,
// and whatever comes back is the placeholder or a picture within the size cap.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
  (void)quiet;
  if (size == 0) return 0;
  // The first byte picks the size asked for: 0 to 480 on each side in steps of 32, 0 being "the picture's own".
  const int width = (data[0] & 15) * 32, height = (data[0] >> 4) * 32;
  std::string_view svg(reinterpret_cast<const char*>(data + 1), size - 1);
  auto texture = engine::Texture::FromSvgText(svg, width, height, "fuzz");
  if (!texture) std::abort();
  if (!texture->IsPlaceholder() &&
      (texture->width() > engine::Texture::MAX_SVG_SIDE || texture->height() > engine::Texture::MAX_SVG_SIDE))
    std::abort();
  return 0;
}
