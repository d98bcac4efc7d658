#pragma once
// Textures that rounded shapes are cut from: for each pixel radius and blur a white rounded corner
// set (four quadrants around a 2-texel flat band) whose alpha is the exact coverage of the edge, or
// its soft falloff. Drawn as nine slices, they give
// anti-aliased rounded rectangles and soft shadows through the fast upright-copy path.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"

namespace engine::detail {

inline constexpr int MaxCornerRadius = 512;  // pixels; larger radii are clamped
inline constexpr int MaxCornerBlur = 256;

struct CornerTexture {
  std::shared_ptr<Texture> texture;
  int quadrant = 0;  // texels from the texture's edge to the flat band: margin + radius
  int margin = 0;    // texels outside the shape's edge (anti-aliasing or blur)
  // The alpha of the first `quadrant` texels across a straight edge, outermost first.
  std::array<std::uint8_t, MaxCornerRadius + MaxCornerBlur + 1> edge{};
  int edgeRuns = 0;  // runs of one alpha (but clear) in it
  long lastUsed = 0;  // the frame that last drew it
};

class ShapeCache final {
 public:
  static constexpr int MaxRadius = MaxCornerRadius;
  static constexpr int MaxBlur = MaxCornerBlur;

  // The corner set for a radius and blur in whole pixels (clamped to 0..MaxRadius and 0..MaxBlur).
  static const CornerTexture& Corners(int radius, int blur);
  // Once a frame is drawn: while the sets hold more texels than a budget, those unused the longest
  // (for a while at least) are dropped, so the sizes scale tweens pass through (a pop-in, a pulse)
  // stay for the next tween without taking ever more room in the atlas.
  static void EndFrame();
  static std::size_t Size();
};

}  // namespace engine::detail
