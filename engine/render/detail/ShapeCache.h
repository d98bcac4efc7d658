#pragma once
// Textures that rounded shapes are cut from: for each pixel radius and blur a white rounded corner
// set (four quadrants around a 2-texel flat band) whose alpha is the exact coverage of the edge, or
// its soft falloff. Drawn as nine slices, they give
// anti-aliased rounded rectangles and soft shadows through the fast upright-copy path.
#include <cstddef>
#include <memory>

#include "engine/render/Texture.h"

namespace engine::detail {

struct CornerTexture {
  std::shared_ptr<Texture> texture;
  int quadrant = 0;  // texels from the texture's edge to the flat band: margin + radius
  int margin = 0;    // texels outside the shape's edge (anti-aliasing or blur)
  long lastUsed = 0;  // the frame that last drew it
};

class ShapeCache final {
 public:
  static constexpr int MaxRadius = 512;  // pixels; larger radii are clamped
  static constexpr int MaxBlur = 256;

  // The corner set for a radius and blur in whole pixels (clamped to 0..MaxRadius and 0..MaxBlur).
  static const CornerTexture& Corners(int radius, int blur);
  // Once a frame is drawn: while the sets hold more texels than a budget, those unused the longest
  // (for a while at least) are dropped, so the sizes scale tweens pass through (a pop-in, a pulse)
  // stay for the next tween without taking ever more room in the atlas.
  static void EndFrame();
  static std::size_t Size();
};

}  // namespace engine::detail
