/*
 * Keeps the output size and the platform's insets in static state and derives the safe rectangle
 * from them on request, so the two can arrive in either order. A refused call leaves the earlier
 * values in place.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

Rect Screen::safeArea() {
  float w = static_cast<float>(s_Width), h = static_cast<float>(s_Height);
  // An inset larger than the screen stops at its edge: width 100 with left 120 gives x = 100 and
  // width 0.
  float left = std::min(s_InsetLeft, w), top = std::min(s_InsetTop, h);
  return {left, top, std::max(0.0f, w - left - s_InsetRight), std::max(0.0f, h - top - s_InsetBottom)};
}

void Screen::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Error("[Screen] size refused: " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  s_Width = width;
  s_Height = height;
}

void Screen::SetSafeAreaInsets(float left, float top, float right, float bottom) {
  for (float v : {left, top, right, bottom})
    if (!std::isfinite(v) || v < 0) {
      Log::Error("[Screen] safe-area insets must be finite and not negative");
      return;
    }
  s_InsetLeft = left;
  s_InsetTop = top;
  s_InsetRight = right;
  s_InsetBottom = bottom;
}

}  // namespace engine
