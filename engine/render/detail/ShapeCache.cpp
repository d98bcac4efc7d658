#include "engine/render/detail/ShapeCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/render/detail/CacheSweep.h"

namespace engine::detail {

namespace {

constexpr int Band = 2;

float SmoothStep(float edge0, float edge1, float x) {
  float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

CornerTexture Make(int radius, int blur) {
  CornerTexture c;
  c.margin = blur > 0 ? blur : 1;
  c.quadrant = radius + c.margin;
  int size = 2 * c.quadrant + Band;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size) * 4, 255);
  float r = static_cast<float>(radius);
  float b = static_cast<float>(blur);
  float lo = static_cast<float>(c.quadrant), hi = static_cast<float>(c.quadrant + Band);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Distance from the texel centre to the flat band, measured past the radius.
      float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      float dx = std::max({lo - px, px - hi, 0.0f}), dy = std::max({lo - py, py - hi, 0.0f});
      float d = std::sqrt(dx * dx + dy * dy) - r;
      float alpha = blur > 0 ? 1 - SmoothStep(0, b, d) : Clamp01(0.5f - d);
      pixels[static_cast<std::size_t>(y * size + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
    }
  // The top edge's band column, outside in: every straight edge is the same by symmetry.
  for (int y = 0; y < c.quadrant; ++y) {
    const std::uint8_t alpha = pixels[static_cast<std::size_t>(y * size + c.quadrant) * 4 + 3];
    c.edge[static_cast<std::size_t>(y)] = alpha;
    c.edgeRuns += alpha > 0 && (y == 0 || alpha != c.edge[static_cast<std::size_t>(y - 1)]);
  }
  c.texture = Texture::FromPixels(size, size, pixels, "corners");
  return c;
}

// Unused this many frames, a set may go (the text cache keeps lines as long); the radii a pop-in
// passes through stay within the budget, so its next pop makes nothing.
constexpr long KeepFrames = 120;
constexpr long SweepEvery = 30;
constexpr std::size_t TexelBudget = std::size_t{1} << 18;

std::size_t Texels(const CornerTexture& c) {
  return static_cast<std::size_t>(c.texture->width()) * static_cast<std::size_t>(c.texture->height());
}

std::map<std::pair<int, int>, CornerTexture>& CornerSets() {
  static std::map<std::pair<int, int>, CornerTexture> corners;
  return corners;
}

long g_Frame = 0;

}  // namespace

const CornerTexture& ShapeCache::Corners(int radius, int blur) {
  radius = std::clamp(radius, 0, MaxRadius);
  blur = std::clamp(blur, 0, MaxBlur);
  auto& slot = CornerSets()[{radius, blur}];
  if (!slot.texture) slot = Make(radius, blur);
  slot.lastUsed = g_Frame;
  return slot;
}

void ShapeCache::EndFrame() {
  if (++g_Frame % SweepEvery != 0) return;
  SweepOverBudget(CornerSets(), g_Frame, KeepFrames, TexelBudget, Texels);
}

std::size_t ShapeCache::Size() { return CornerSets().size(); }

}  // namespace engine::detail
