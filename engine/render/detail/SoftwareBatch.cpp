/*
 * Reorders one command's triangle list so that pieces drawn the same way lie together, without
 * changing what covers what. Build cuts the indices into units, quads where it can and single
 * triangles otherwise, and gives each a state and a bounding box. Target picks the group each unit
 * joins, and the groups are then written out in order as indices and runs. Units are chained
 * within a group by their position in m_Units, so the vector may grow freely.
 */
#include "engine/render/detail/SoftwareBatch.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// A unit's state: what it sets on the texture's surface when drawn.
constexpr std::uint8_t Triangles = 1;  // rasterized by SDL (they reset the modulation)
constexpr std::uint8_t Fill = 2;       // no surface at all
// These two bits combine: a plain 1:1 copy has state 0, a tinted and faded one 12.
constexpr std::uint8_t Tinted = 4;
constexpr std::uint8_t Faded = 8;
constexpr std::uint8_t Scratch = 16;  // stretched: drawn by the renderer through its scratch

// The comparisons are strict, so quads that only share an edge, one ending at x 10 and the next
// starting there, don't overlap and can still be regrouped.
template <class A, class B>
bool Overlap(const A& a, const B& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

bool Inside(Vec2 uv, const Rect& r) {
  constexpr float Eps = 1e-4f;
  return uv.x >= r.x - Eps && uv.x <= r.x + r.width + Eps && uv.y >= r.y - Eps && uv.y <= r.y + r.height + Eps;
}

// The draw list's upright quad: top-left, top-right, bottom-right, bottom-left, split along 0-2, one colour.
bool UprightQuad(std::span<const Vertex> v, const std::uint32_t* q) {
  // Indices such as 4 5 6 4 6 7 pass. The last test keeps the four vertex reads below within the
  // span.
  if (q[1] != q[0] + 1 || q[2] != q[0] + 2 || q[3] != q[0] || q[4] != q[0] + 2 || q[5] != q[0] + 3 || q[0] + 3 >= v.size()) return false;
  const Vertex &a = v[q[0]], &b = v[q[0] + 1], &c = v[q[0] + 2], &d = v[q[0] + 3];
  return a.position.y == b.position.y && c.position.y == d.position.y && a.position.x == d.position.x &&
         b.position.x == c.position.x && a.position.x < b.position.x && a.position.y < d.position.y && a.color == b.color &&
         a.color == c.color && a.color == d.color;
}

}  // namespace

int SoftwareBatch::Target(const Unit& unit) const {
  // Walks from the newest group back. A group of the unit's own state is joined even if they
  // overlap, since the unit goes at its end; any other group must be clear of the unit to be
  // stepped over. The group's box is a quick test, and its units are checked only when that box is
  // hit.
  for (int g = static_cast<int>(m_Groups.size()) - 1; g >= 0; --g) {
    const Group& group = m_Groups[static_cast<std::size_t>(g)];
    if (group.state == unit.state) return g;
    if (!Overlap(group, unit)) continue;
    for (int k = group.head; k >= 0; k = m_Units[static_cast<std::size_t>(k)].next)
      if (Overlap(m_Units[static_cast<std::size_t>(k)], unit)) return -1;
  }
  return -1;
}

void SoftwareBatch::Build(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, Vec2 texturePixels,
                          const Rect* whiteUv) {
  m_Units.clear();
  m_Groups.clear();
  m_Indices.clear();
  m_Runs.clear();
  for (std::size_t i = 0; i + 3 <= indices.size();) {
    const std::uint32_t* q = &indices[i];
    Unit unit;
    unit.first = static_cast<std::uint32_t>(i);
    if (i + 6 <= indices.size() && UprightQuad(vertices, q)) {
      const Vertex &tl = vertices[q[0]], &br = vertices[q[2]];
      unit.count = 6;
      unit.x0 = tl.position.x, unit.y0 = tl.position.y, unit.x1 = br.position.x, unit.y1 = br.position.y;
      if (whiteUv && std::all_of(q, q + 6, [&](std::uint32_t k) { return Inside(vertices[k].uv, *whiteUv); })) {
        unit.state = Fill;
      } else {
        const Rgba8 c = tl.color;
        float srcW = std::fabs(br.uv.x - tl.uv.x) * texturePixels.x, srcH = std::fabs(br.uv.y - tl.uv.y) * texturePixels.y;
        // Half a pixel of slack absorbs uv rounding: 20.3 texels over 20 pixels count as 1:1, 20.6
        // as stretched.
        bool stretched = std::fabs(unit.x1 - unit.x0 - srcW) > 0.5f || std::fabs(unit.y1 - unit.y0 - srcH) > 0.5f;
        unit.state = stretched ? Scratch
                               : static_cast<std::uint8_t>(((c.r & c.g & c.b) != 255 ? Tinted : 0) | (c.a != 255 ? Faded : 0));
      }
    } else {
      unit.count = 3;
      unit.state = Triangles;
      unit.x0 = unit.y0 = INFINITY;
      unit.x1 = unit.y1 = -INFINITY;
      for (int k = 0; k < 3; ++k) {
        Vec2 p = vertices[q[k]].position;
        unit.x0 = std::min(unit.x0, std::floor(p.x)), unit.y0 = std::min(unit.y0, std::floor(p.y));
        // Rounded outwards with a pixel to spare, so x from 2.3 to 5.2 claims 2 to 7. Too large a
        // box only costs a regrouping; too small a one could change the drawing order.
        unit.x1 = std::max(unit.x1, std::ceil(p.x) + 1), unit.y1 = std::max(unit.y1, std::ceil(p.y) + 1);
      }
    }
    const int index = static_cast<int>(m_Units.size());
    const int g = Target(unit);
    if (g < 0) {
      m_Groups.push_back({unit.state, unit.x0, unit.y0, unit.x1, unit.y1, index, index});
    } else {
      Group& group = m_Groups[static_cast<std::size_t>(g)];
      // The link points at the unit pushed just below; nothing follows it before then.
      m_Units[static_cast<std::size_t>(group.tail)].next = index;
      group.tail = index;
      group.x0 = std::min(group.x0, unit.x0), group.y0 = std::min(group.y0, unit.y0);
      group.x1 = std::max(group.x1, unit.x1), group.y1 = std::max(group.y1, unit.y1);
    }
    m_Units.push_back(unit);
    // A triangle advances by 3 only, so a quad may also be found starting at the next triangle.
    i += unit.count;
  }
  for (const Group& group : m_Groups) {
    const Kind kind = group.state == Triangles ? Kind::Triangles
                      : group.state == Fill    ? Kind::Fills
                      : group.state == Scratch ? Kind::Stretched
                                               : Kind::Copies;
    // Neighbouring groups of one kind share a run, so plain and tinted copies side by side make a
    // single Copies run. Its count is in indices: two quads add 12.
    if (m_Runs.empty() || m_Runs.back().kind != kind) m_Runs.push_back({static_cast<std::uint32_t>(m_Indices.size()), 0, kind});
    for (int k = group.head; k >= 0; k = m_Units[static_cast<std::size_t>(k)].next) {
      const Unit& unit = m_Units[static_cast<std::size_t>(k)];
      m_Indices.insert(m_Indices.end(), indices.begin() + unit.first, indices.begin() + unit.first + unit.count);
      m_Runs.back().count += unit.count;
    }
  }
}

}  // namespace engine::detail
