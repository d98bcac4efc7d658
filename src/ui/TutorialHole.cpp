#include "ui/TutorialHole.h"

#include <algorithm>

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiMesh.h"

namespace quorvin::mox::ui {

using engine::Vec2;

namespace {

constexpr int POINTS_PER_SIDE = 16;

// The nearest coordinate at or beyond `unit` (below it when `down`, along one axis where
// pixel = scale * unit + offset) a quarter past a whole pixel: there the rectangles' rounding and a
// software rasterizer's truncation of the triangles land on the same pixel, so the two meet without
// a gap; beyond, so the dark disc stays inside the square.
float QuarterPastAPixel(float unit, bool down, float scale, float offset) {
  if (scale == 0) return unit;
  const float pixel = scale * unit + offset - 0.25f;
  const float snapped = (down == (scale > 0) ? std::floor(pixel) : std::ceil(pixel)) + 0.25f;
  return (snapped - offset) / scale;
}

}  // namespace

void TutorialHole::Draw(engine::ui::UiDrawContext& context) const {
  context.scratch.Clear();
  Populate(context.scratch, context.list.transform());
  DrawMesh(context, nullptr);
}

void TutorialHole::PopulateMesh(engine::ui::UiMesh& mesh) const { Populate(mesh, engine::Mat4{}); }

// Rays from the centre to points along the outline of the square around the dark disc, corners
// included: on each ray a clear point, a dark one past the feather, the outline. The rest of the dark
// part is four rectangles around that square, so no triangle spans far more than what it covers (a
// software rasterizer walks each triangle's bounds).
void TutorialHole::Populate(engine::ui::UiMesh& mesh, const engine::Mat4& toPixels) const {
  const engine::Rect r = rectTransform()->rect();
  const Vec2 centre = r.Center();
  const float side = std::min(r.width, r.height);
  const float clear = m_ClearRadius * side;
  const float dark = clear + m_Feather * side;
  const engine::Color colour = color();
  const Vec2 lo = r.Min() - Vec2{m_Reach, m_Reach}, hi = r.Max() + Vec2{m_Reach, m_Reach};
  // Kept within the reach, so the rectangles around it never turn inside out.
  const float* m = toPixels.m;  // a canvas scales and moves, never turns: pixel x from x, y from y
  auto snapX = [&](float x, bool down) { return QuarterPastAPixel(x, down, m[0], m[12]); };
  auto snapY = [&](float y, bool down) { return QuarterPastAPixel(y, down, m[5], m[13]); };
  const Vec2 squareLo{std::max(snapX(centre.x - dark, true), lo.x), std::max(snapY(centre.y - dark, true), lo.y)};
  const Vec2 squareHi{std::min(snapX(centre.x + dark, false), hi.x), std::min(snapY(centre.y + dark, false), hi.y)};
  const Vec2 corners[4] = {squareLo, {squareHi.x, squareLo.y}, squareHi, {squareLo.x, squareHi.y}};

  const std::uint32_t first = mesh.VertexCount();
  constexpr int points = 4 * POINTS_PER_SIDE;
  for (int i = 0; i < points; ++i) {
    const Vec2 from = corners[i / POINTS_PER_SIDE], to = corners[(i / POINTS_PER_SIDE + 1) % 4];
    const float t = static_cast<float>(i % POINTS_PER_SIDE) / POINTS_PER_SIDE;
    const Vec2 outline = from + (to - from) * t;
    const Vec2 ray = (outline - centre).Normalized();
    mesh.AddVertex(centre + ray * clear, {}, colour.WithAlpha(0));
    mesh.AddVertex(centre + ray * dark, {}, colour);
    mesh.AddVertex(outline, {}, colour);
  }
  for (int i = 0; i < points; ++i) {
    const std::uint32_t a = first + 3 * static_cast<std::uint32_t>(i);
    const std::uint32_t b = first + 3 * static_cast<std::uint32_t>((i + 1) % points);
    for (std::uint32_t ring = 0; ring < 2; ++ring) {
      mesh.AddTriangle(a + ring, b + ring, b + ring + 1);
      mesh.AddTriangle(a + ring, b + ring + 1, a + ring + 1);
    }
  }
  mesh.AddQuad(lo, {hi.x, squareLo.y}, {}, colour);
  mesh.AddQuad({lo.x, squareHi.y}, hi, {}, colour);
  mesh.AddQuad({lo.x, squareLo.y}, {squareLo.x, squareHi.y}, {}, colour);
  mesh.AddQuad({squareHi.x, squareLo.y}, {hi.x, squareHi.y}, {}, colour);
}

}  // namespace quorvin::mox::ui
