/*
 * Turns drops into a coloured triangle mesh by marching squares over a sampled density field.
 * Build fits a grid round the drops the walls hold, splats their weight and colour into the
 * samples, smooths them, cuts the field at the walls and fixes a colour for each inside node. The
 * cells then become triangles, with runs of one colour merged into single quads and the outline's
 * light and feather gathered in separate edge buffers until the end. The samples stay after Build,
 * so TopAt answers for the liquid last built.
 */
#include "gameplay/FluidSurface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvin::mox {

namespace {

using engine::Color;
using engine::Vec2;

constexpr int CornerI[4] = {0, 1, 1, 0};  // counter-clockwise from the bottom-left
constexpr int CornerJ[4] = {0, 0, 1, 1};

// Rises from 0 at edge0 to 1 at edge1 with no slope at either end; halfway, t = 0.5 gives 0.25 * 2
// = 0.5. The edges must differ.
float SmoothStep(float edge0, float edge1, float x) {
  float t = engine::Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

}  // namespace

FluidSurface::FluidSurface(FluidSurfaceDef def) : m_Def(def) {
  // Enough for a full cup, so the first frames do not grow the storage piece by piece.
  m_Vertices.reserve(16384);
  m_Indices.reserve(24576);
  m_EdgeVertices.reserve(4096);
  m_EdgeIndices.reserve(6144);
}

void FluidSurface::Build(std::span<const FluidBlob> blobs, std::span<const FluidWall> walls) {
  m_Vertices.clear();
  m_Indices.clear();
  m_EdgeVertices.clear();
  m_EdgeIndices.clear();
  if (!FitGrid(blobs, walls)) return;
  for (const FluidBlob& blob : blobs)
    if (Holds(blob.position, walls)) Splat(blob);
  // The distances are needed before the field blur, which leaves out samples behind the glass.
  // ApplyWalls uses them again afterwards, so the blur cannot smear the cut it makes.
  MeasureWalls(walls);
  // The field is blurred across only, which levels the bumps between drops without softening the
  // surface up and down.
  if (m_Def.levelCells > 0) Blur(true, true, m_Def.levelCells);
  if (m_Def.mixCells > 0) {
    Blur(true, false, m_Def.mixCells);
    Blur(false, false, m_Def.mixCells);
  }
  if (!walls.empty()) ApplyWalls();
  // This needs the final field and the mixed colours, and SolidRun below compares the colours it
  // stores.
  ColorInside();
  for (int j = 0; j + 1 < m_Rows; ++j)
    for (int i = 0; i + 1 < m_Columns;) {
      int run = SolidRun(i, j);
      if (run > 1) {
        AddSolidRun(i, j, run);
        i += run;
      } else {
        MarchCell(i++, j);
      }
    }
  // Edge indices count from the start of their own buffer: after 100 body vertices, edge index 3
  // becomes 103. Coming last, the edges draw over the body.
  auto base = static_cast<std::uint32_t>(m_Vertices.size());
  m_Vertices.insert(m_Vertices.end(), m_EdgeVertices.begin(), m_EdgeVertices.end());
  for (std::uint32_t index : m_EdgeIndices) m_Indices.push_back(base + index);
}

// A drop is held until its centre lies more than one blobRadius outside some wall's line. Without
// walls every finite position is held.
bool FluidSurface::Holds(Vec2 position, std::span<const FluidWall> walls) const {
  // Comparisons with NaN are false, so such a position would pass every wall test below.
  if (!engine::IsFinite(position)) return false;
  for (const FluidWall& wall : walls)
    if (Vec2::Dot(position - wall.point, wall.inward) < -m_Def.blobRadius) return false;
  return true;
}

std::optional<float> FluidSurface::TopAt(float x) const {
  if (m_Columns == 0) return std::nullopt;
  // The nearest column answers for x, so the height found is exact only to the grid's cells.
  int i = static_cast<int>(std::lround((x - m_Origin.x) / m_Def.cellSize));
  if (i < 0 || i >= m_Columns) return std::nullopt;
  for (int j = m_Rows - 1; j >= 0; --j)
    if (Field(i, j) >= m_Def.threshold) return NodePosition(i, j).y;
  return std::nullopt;
}

bool FluidSurface::FitGrid(std::span<const FluidBlob> blobs, std::span<const FluidWall> walls) {
  // Drops spilt far from the vessel would stretch the grid over nothing that shows.
  Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  for (const FluidBlob& blob : blobs) {
    if (!Holds(blob.position, walls)) continue;
    lo = {std::min(lo.x, blob.position.x), std::min(lo.y, blob.position.y)};
    hi = {std::max(hi.x, blob.position.x), std::max(hi.y, blob.position.y)};
  }
  // A grid of no columns tells TopAt that there is no liquid, should the next line return.
  m_Columns = m_Rows = 0;
  // The bounds are still inverted when no drop was held.
  if (lo.x > hi.x) return false;
  m_Top = hi.y;
  // The margin covers a drop's reach and the level blur, so the field can fall to nothing inside
  // the grid and the outline closes.
  const float h = m_Def.cellSize, r = m_Def.blobRadius + static_cast<float>(m_Def.levelCells) * h;
  // Samples sit on fixed world points, so the edge does not shimmer as the grid follows the pieces.
  m_Origin = {std::floor((lo.x - r) / h) * h, std::floor((lo.y - r) / h) * h};
  // With cells of 0.1, an origin at 0.3 and a right bound of 0.75, this is ceil(4.5) + 1 = 6
  // columns, the last at 0.8. The caps cut the grid off at the right and the top, since the origin
  // stays put.
  m_Columns = std::min(m_Def.maxColumns, static_cast<int>(std::ceil((hi.x + r - m_Origin.x) / h)) + 1);
  m_Rows = std::min(m_Def.maxRows, static_cast<int>(std::ceil((hi.y + r - m_Origin.y) / h)) + 1);
  auto count = static_cast<std::size_t>(m_Columns * m_Rows);
  // The storage only grows, so samples past m_Columns * m_Rows may be left from a larger grid and
  // must not be read.
  if (m_Samples.size() < count) m_Samples.resize(count);
  std::fill_n(m_Samples.begin(), count, Sample{});
  return true;
}

void FluidSurface::Splat(const FluidBlob& blob) {
  const float h = m_Def.cellSize, r = m_Def.blobRadius, inverseR2 = 1 / (r * r);
  Vec2 p = blob.position - m_Origin;
  int i0 = std::max(0, static_cast<int>(std::ceil((p.x - r) / h)));
  int i1 = std::min(m_Columns - 1, static_cast<int>(std::floor((p.x + r) / h)));
  int j0 = std::max(0, static_cast<int>(std::ceil((p.y - r) / h)));
  int j1 = std::min(m_Rows - 1, static_cast<int>(std::floor((p.y + r) / h)));
  for (int j = j0; j <= j1; ++j) {
    float dy = static_cast<float>(j) * h - p.y;
    Sample* row = &m_Samples[static_cast<std::size_t>(j * m_Columns)];
    for (int i = i0; i <= i1; ++i) {
      float dx = static_cast<float>(i) * h - p.x;
      // At the centre t is 1; at half the reach it is 0.75, for a weight of 0.5625. The corners of
      // the index box lie beyond the reach and are skipped.
      float t = 1 - (dx * dx + dy * dy) * inverseR2;
      if (t <= 0) continue;
      float w = t * t;  // smooth at the reach, so neighbouring pieces merge without creases
      Sample& s = row[i];
      s.field += w;
      s.r += w * blob.color.r;
      s.g += w * blob.color.g;
      s.b += w * blob.color.b;
      s.a += w * blob.color.a;
      // The weight starts equal to the field but is kept apart: the level blur and the walls
      // change the field, while NodeColor needs the weight that matches the colour sums.
      s.weight += w;
    }
  }
}

// A box blur of 2 * radius + 1 samples along the rows or the columns, over either the field or the
// colour sums.
void FluidSurface::Blur(bool across, bool field, int radius) {
  const int length = across ? m_Columns : m_Rows, lines = across ? m_Rows : m_Columns;
  const int stride = across ? 1 : m_Columns, step = across ? m_Columns : 1;
  const float scale = 1 / static_cast<float>(2 * radius + 1);
  if (m_Line.size() < static_cast<std::size_t>(length)) m_Line.resize(static_cast<std::size_t>(length));
  for (int line = 0; line < lines; ++line) {
    Sample* first = &m_Samples[static_cast<std::size_t>(line * step)];
    // The window still needs the old values of samples already overwritten, so it reads from a
    // copy of the line.
    for (int k = 0; k < length; ++k) m_Line[static_cast<std::size_t>(k)] = first[k * stride];
    // A running sum over the window; beyond the grid the field is nothing.
    float sum[5] = {};
    auto add = [&](int k, float sign) {
      if (k < 0 || k >= length) return;
      const Sample& s = m_Line[static_cast<std::size_t>(k)];
      if (field) {
        // Averaged over the vessel's inside only, so the glass does not thin the liquid beside it.
        const bool inside = s.wall > -m_Def.wallOutset;
        sum[0] += sign * (inside ? s.field : 0);
        sum[1] += sign * (inside ? 1.0f : 0.0f);
      } else {
        sum[0] += sign * s.r, sum[1] += sign * s.g, sum[2] += sign * s.b, sum[3] += sign * s.a,
            sum[4] += sign * s.weight;
      }
    };
    // This loads all of the first window but its last sample. With a radius of 2 it adds -2 to 1,
    // and the loop adds 2 before it writes sample 0 and drops -2 after.
    for (int k = -radius; k < radius; ++k) add(k, 1);
    for (int k = 0; k < length; ++k) {
      add(k + radius, 1);
      Sample& out = first[k * stride];
      if (field) {
        // sum[1] is a count of inside samples, so above 0.5 means at least one. The maximum
        // removes a tiny negative left by rounding in the running sum.
        out.field = sum[1] > 0.5f ? std::max(0.0f, sum[0] / sum[1]) : 0;
      } else {
        // Near the grid's border the full window still divides the sums, which does not darken the
        // colour: the weight shrinks by the same scale and NodeColor divides by it.
        out.r = sum[0] * scale, out.g = sum[1] * scale, out.b = sum[2] * scale, out.a = sum[3] * scale;
        out.weight = sum[4] * scale;
      }
      add(k - radius, -1);
    }
  }
}

void FluidSurface::MeasureWalls(std::span<const FluidWall> walls) {
  for (int j = 0; j < m_Rows; ++j)
    for (int i = 0; i < m_Columns; ++i) {
      Sample& s = m_Samples[static_cast<std::size_t>(j * m_Columns + i)];
      // Without walls the distance stays infinite, so nothing is cut off or shaded as near the
      // glass.
      s.wall = INFINITY;
      const Vec2 p = NodePosition(i, j);
      for (const FluidWall& wall : walls) s.wall = std::min(s.wall, Vec2::Dot(p - wall.point, wall.inward));
    }
}

void FluidSurface::ApplyWalls() {
  // With an outset of 0.02 and a softness of 0.1, the field is nothing at 0.02 outside the wall,
  // half at 0.03 inside and whole from 0.08 inside.
  const float inverseSoftness = 1 / m_Def.wallSoftness;
  for (auto s = m_Samples.begin(); s != m_Samples.begin() + m_Columns * m_Rows; ++s)
    s->field *= engine::Clamp01((s->wall + m_Def.wallOutset) * inverseSoftness);
}

void FluidSurface::ColorInside() {
  for (int j = 0; j < m_Rows; ++j)
    for (int i = 0; i < m_Columns; ++i) {
      Sample& s = m_Samples[static_cast<std::size_t>(j * m_Columns + i)];
      if (s.field < m_Def.threshold) continue;
      Color c = NodeColor(i, j);
      // Darker towards the glass and deeper down: the drink has a volume, and a pale one an outline.
      float shaded = m_Def.depthShade * engine::Clamp01((m_Top - NodePosition(i, j).y) / m_Def.depthRange);
      // The stronger of the two shades wins; they do not add up in the bottom corners.
      if (m_Def.shadeWidth > 0) shaded = std::max(shaded, 1 - SmoothStep(0, m_Def.shadeWidth, s.wall));
      c = Color::Lerp(c, c * m_Def.shade, shaded);
      s.color = engine::Rgba8::From(c.WithAlpha(c.a * m_Def.bodyAlpha));
    }
}

// Counts the cells to the right of node (i, j), its own included, whose corners are all inside and
// share exactly one 8-bit colour. One flat quad then looks the same as the separate cells.
int FluidSurface::SolidRun(int i, int j) const {
  const engine::Rgba8 color = At(i, j).color;
  int cells = 0;
  for (int k = i; k + 1 < m_Columns; ++k, ++cells)
    for (int corner = 0; corner < 4; ++corner) {
      const Sample& s = At(k + CornerI[corner], j + CornerJ[corner]);
      if (s.field < m_Def.threshold || !(s.color == color)) return cells;
    }
  return cells;
}

void FluidSurface::AddSolidRun(int i, int j, int cells) {
  const engine::Rgba8 color = At(i, j).color;
  std::uint32_t first = Push(NodePosition(i, j), color);
  Push(NodePosition(i + cells, j), color);
  Push(NodePosition(i + cells, j + 1), color);
  Push(NodePosition(i, j + 1), color);
  for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) m_Indices.push_back(first + k);
}

Vec2 FluidSurface::NodePosition(int i, int j) const {
  return m_Origin + Vec2{static_cast<float>(i), static_cast<float>(j)} * m_Def.cellSize;
}

Vec2 FluidSurface::Gradient(int i, int j) const {
  // At the grid's border the missing neighbour is replaced by the node itself, giving a one-sided
  // difference.
  float dx = Field(std::min(i + 1, m_Columns - 1), j) - Field(std::max(i - 1, 0), j);
  float dy = Field(i, std::min(j + 1, m_Rows - 1)) - Field(i, std::max(j - 1, 0));
  return {dx, dy};  // the scale does not matter: only its direction is used
}

Color FluidSurface::NodeColor(int i, int j) const {
  const Sample& s = At(i, j);
  // A node that no drop reached has no weight and becomes transparent black instead of dividing by
  // zero.
  float k = s.weight > 0 ? 1 / s.weight : 0;
  return {s.r * k, s.g * k, s.b * k, s.a * k};
}

FluidSurface::EdgePoint FluidSurface::Crossing(int ia, int ja, int ib, int jb) const {
  // a is inside, b outside. Both cells sharing this grid line compute the very same point.
  float fa = Field(ia, ja), fb = Field(ib, jb);
  // fa is at least the threshold and fb below it, so the divisor is not zero and t stays between 0
  // and 1. A threshold of 0.5 between 0.8 and 0.2 gives -0.3 / -0.6 = 0.5.
  float t = (m_Def.threshold - fa) / (fb - fa);
  Vec2 pa = NodePosition(ia, ja);
  Vec2 position = pa + (NodePosition(ib, jb) - pa) * t;
  Vec2 gradient = Vec2::Lerp(Gradient(ia, ja), Gradient(ib, jb), t);
  // The field grows into the liquid, so the normal points against the gradient. Where the field is
  // flat, the direction to the outside node takes its place.
  Vec2 normal = (-gradient).Normalized();
  if (normal.SqrLength() == 0) normal = (NodePosition(ib, jb) - pa).Normalized();
  // ColorInside colours only nodes at or above the threshold, so the colour has to come from the
  // inside end.
  const engine::Rgba8 c = At(ia, ja).color;
  return {position, normal, Color::FromRgba8(c.r, c.g, c.b, c.a)};
}

std::uint32_t FluidSurface::Push(Vec2 position, engine::Rgba8 color) {
  m_Vertices.push_back({position, color, {}});
  return static_cast<std::uint32_t>(m_Vertices.size() - 1);
}

void FluidSurface::MarchCell(int i, int j) {
  bool inside[4];
  int insideCount = 0;
  for (int k = 0; k < 4; ++k) {
    inside[k] = Field(i + CornerI[k], j + CornerJ[k]) >= m_Def.threshold;
    insideCount += inside[k];
  }
  if (insideCount == 0) return;

  // The part of the cell inside the liquid: its inside corners and the crossings between them, in
  // order around the cell. Every point lies on the cell's border, so the polygon is convex.
  struct Point {
    Vec2 position;
    engine::Rgba8 color;
    bool crossing;
    EdgePoint edge;
  };
  // Six points is the most a cell yields: two opposite corners inside and a crossing on each of
  // the four sides. That case joins both corners into one piece of liquid.
  std::array<Point, 6> polygon;
  int n = 0;
  for (int k = 0; k < 4; ++k) {
    int a = k, b = (k + 1) % 4;
    int ia = i + CornerI[a], ja = j + CornerJ[a], ib = i + CornerI[b], jb = j + CornerJ[b];
    if (inside[a]) polygon[static_cast<std::size_t>(n++)] = {NodePosition(ia, ja), At(ia, ja).color, false, {}};
    if (inside[a] != inside[b]) {
      // Crossing expects the inside node first, whichever way round the cell this side is walked.
      EdgePoint e = inside[a] ? Crossing(ia, ja, ib, jb) : Crossing(ib, jb, ia, ja);
      polygon[static_cast<std::size_t>(n++)] = {e.position, inside[a] ? At(ia, ja).color : At(ib, jb).color, true, e};
    }
  }
  std::uint32_t first = Push(polygon[0].position, polygon[0].color);
  for (int m = 1; m < n; ++m)
    Push(polygon[static_cast<std::size_t>(m)].position, polygon[static_cast<std::size_t>(m)].color);
  // A fan from the first point covers a convex polygon: n points give n - 2 triangles.
  for (int m = 1; m + 1 < n; ++m)
    for (std::uint32_t v : {first, first + static_cast<std::uint32_t>(m), first + static_cast<std::uint32_t>(m + 1)})
      m_Indices.push_back(v);
  // Two crossings in a row bound the liquid; going round counter-clockwise keeps the inside on the left.
  for (int m = 0; m < n; ++m) {
    const Point& p = polygon[static_cast<std::size_t>(m)];
    const Point& q = polygon[static_cast<std::size_t>((m + 1) % n)];
    // One inside corner gives one such pair, two opposite corners give two, and a full cell none.
    if (p.crossing && q.crossing) AddEdge(p.edge, q.edge);
  }
}

Color FluidSurface::SurfaceColor(Color body, Vec2 normal, float lightening) const {
  // Only surfaces facing up catch light: none up to a normal.y of 0.25, half at 0.5, all from
  // 0.75. The colour moves towards white and keeps its alpha.
  float lit = SmoothStep(0.25f, 0.75f, normal.y) * lightening;
  return {engine::Lerp(body.r, 1, lit), engine::Lerp(body.g, 1, lit), engine::Lerp(body.b, 1, lit), body.a};
}

// Adds the strips along one outline segment, working inward for the light and outward for the
// feather. Neighbouring segments share their end points and normals, so the strips join without
// gaps.
void FluidSurface::AddEdge(const EdgePoint& p, const EdgePoint& q) {
  auto quad = [this](Vec2 a, Color ca, Vec2 b, Color cb, Vec2 c, Color cc, Vec2 d, Color cd) {
    auto base = static_cast<std::uint32_t>(m_EdgeVertices.size());
    for (auto [position, color] : {std::pair{a, ca}, std::pair{b, cb}, std::pair{c, cc}, std::pair{d, cd}})
      m_EdgeVertices.push_back({position, engine::Rgba8::From(color), {}});
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) m_EdgeIndices.push_back(base + k);
  };
  const float line = m_Def.surfaceLightening, glow = m_Def.glowLightening;
  Color pTop = SurfaceColor(p.color, p.normal, line), qTop = SurfaceColor(q.color, q.normal, line);
  // Sides and undersides get no light, so their two inner quads would only repeat the body and are
  // left out.
  if (pTop != p.color || qTop != q.color) {
    // The line itself, then a soft glow under it that fades into the body.
    Vec2 pIn = p.position - p.normal * m_Def.surfaceWidth, qIn = q.position - q.normal * m_Def.surfaceWidth;
    quad(p.position, pTop, q.position, qTop, qIn, SurfaceColor(q.color, q.normal, 0.6f * line), pIn,
         SurfaceColor(p.color, p.normal, 0.6f * line));
    Vec2 pDeep = pIn - p.normal * m_Def.glowWidth, qDeep = qIn - q.normal * m_Def.glowWidth;
    quad(pIn, SurfaceColor(p.color, p.normal, glow), qIn, SurfaceColor(q.color, q.normal, glow), qDeep,
         q.color.WithAlpha(0), pDeep, p.color.WithAlpha(0));
  }
  // The edge fades out through the shade: a soft outline that a pale drink needs against the glass.
  Vec2 pOut = p.position + p.normal * m_Def.featherWidth, qOut = q.position + q.normal * m_Def.featherWidth;
  Color pRim = p.color * m_Def.shade, qRim = q.color * m_Def.shade;
  // The feather starts from the lit colour at the outline, so it meets the highlight without a
  // seam.
  quad(p.position, pTop, q.position, qTop, qOut, qRim.WithAlpha(0), pOut, pRim.WithAlpha(0));
}

}  // namespace quorvin::mox
