#pragma once
// Draws one line of text into a surface: white glyphs with alpha, so the draw list can tint it
// (a colour fade never rasterizes again). Characters the primary face lacks are drawn by the
// fallback face, aligned on one baseline.
#include <string_view>

#include <SDL.h>

#include "engine/render/Font.h"

namespace engine::detail {

class TextRasterizer final {
 public:
  // The line's fill (outline 0) or its outline ring `outline` pixels thick, which is 2 x outline
  // larger on each axis. Null when nothing can be drawn (empty text, no face).
  static SDL_Surface* Render(const Font& font, std::string_view utf8, int outline);
};

}  // namespace engine::detail
