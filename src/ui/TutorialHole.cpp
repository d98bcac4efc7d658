#include "ui/TutorialHole.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace quorvin::mox::ui {

using engine::Vec2;

namespace {
constexpr int POINTS_PER_SIDE = 16;
}  // namespace

// Rays from the centre to points along the outline of the square around the dark disc, corners
// included: on each ray a clear point, a dark one past the feather, the outline. The rest of the dark
// part is four rectangles around that square, so no triangle spans more than the disc's square (a
// software rasterizer walks each triangle's bounds).
void TutorialHole::PopulateMesh(engine::ui::UiMesh& mesh) const {
  const engine::Rect r = rectTransform()->rect();
  const Vec2 centre = r.Center();
  const float side = std::min(r.width, r.height);
  const float clear = m_ClearRadius * side;
  const float dark = clear + m_Feather * side;
  const engine::Color colour = color();
  const Vec2 lo = r.Min() - Vec2{m_Reach, m_Reach}, hi = r.Max() + Vec2{m_Reach, m_Reach};
  // Kept within the reach, so the rectangles around it never turn inside out.
  const Vec2 squareLo{std::max(centre.x - dark, lo.x), std::max(centre.y - dark, lo.y)};
  const Vec2 squareHi{std::min(centre.x + dark, hi.x), std::min(centre.y + dark, hi.y)};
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
