#pragma once
// The output's size in pixels and the part of it clear of notches and system bars.
// Screen coordinates are pixels with the origin at the top-left corner and y pointing down.
#include "engine/core/Math.h"

namespace engine {

class Screen final {
 public:
  static int width() { return s_Width; }
  static int height() { return s_Height; }
  // Pixels, top-left origin; the whole screen minus the platform's insets.
  static Rect safeArea();

  // Set by the renderer (size) and the platform (insets). Negative or non-finite values are refused.
  static void SetSize(int width, int height);
  static void SetSafeAreaInsets(float left, float top, float right, float bottom);

 private:
  static inline int s_Width = 540;
  static inline int s_Height = 960;
  static inline float s_InsetLeft = 0, s_InsetTop = 0, s_InsetRight = 0, s_InsetBottom = 0;
};

}  // namespace engine
