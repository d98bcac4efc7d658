#pragma once
// Line textures by text, role, pixel size and outline; colour is a tint applied when drawing, so
// fades reuse the same texture. Entries unused for a while are evicted at the end of a frame while
// the cache holds more than its budget.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/TextStyle.h"
#include "engine/render/Texture.h"

namespace engine::detail {

struct TextEntry {
  std::shared_ptr<Texture> fill;     // null for empty text
  std::shared_ptr<Texture> outline;  // null without an outline
  float width = 0;                   // advance, pixels
  float height = 0;                  // ascent + descent, pixels
  long lastUsed = 0;
};

class TextCache final {
 public:
  static constexpr long KeepFrames = 120;

  // The line's textures, rasterized on first use.
  static const TextEntry& Get(std::string_view utf8, FontRole role, int pixelSize, int outline);
  // Ends a frame: while over the budget, entries unused for KeepFrames frames are dropped.
  static void EndFrame();
  static void Clear();
  static std::size_t Size();
};

}  // namespace engine::detail
