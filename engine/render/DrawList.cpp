#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/detail/ShapeCache.h"
#include "engine/render/detail/TextCache.h"
#include "engine/render/detail/TextureAccess.h"
#include "engine/render/detail/TextureAtlas.h"

namespace engine {

namespace {

constexpr float AxisEpsilon = 1e-3f;

std::array<Vec2, 4> Corners(const Rect& r) {
  return {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x + r.width, r.y + r.height}, Vec2{r.x, r.y + r.height}};
}

// A uv rectangle (top-left origin) at the corners bottom-left, bottom-right, top-right, top-left.
std::array<Vec2, 4> UvCorners(Rect uv) {
  float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
  return {Vec2{u0, v1}, Vec2{u1, v1}, Vec2{u1, v0}, Vec2{u0, v0}};
}

bool AxisParallel(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < AxisEpsilon || std::fabs(a.y - b.y) < AxisEpsilon; }

// A copy shown 1:1 along one axis and stretched along the other, reaching past the target's edge
// along the first: SDL's software renderer would stretch it whole into a scratch surface (allocated
// each draw) before cutting it. Cut here along the 1:1 axis instead, which shows the very same texels;
// only while the stretched axis lies inside what shows, where SDL stretches it as it would have.
void CutAlongOneToOneAxis(std::array<Vec2, 4>& p, std::array<Vec2, 4>& uv, Vec2 texels, const Rect& bounds, const Rect& shown) {
  constexpr float Exact = 0.01f;
  struct Axis {
    float Vec2::*at;
    float texels, lo, hi, shownLo, shownHi;
  };
  const Axis axes[2] = {{&Vec2::x, texels.x, bounds.x, bounds.x + bounds.width, shown.x, shown.x + shown.width},
                        {&Vec2::y, texels.y, bounds.y, bounds.y + bounds.height, shown.y, shown.y + shown.height}};
  auto span = [&](const Axis& a, float& lo, float& hi, float& uvLo, float& uvHi) {
    lo = INFINITY, hi = -INFINITY;
    for (std::size_t i = 0; i < 4; ++i) {
      if (p[i].*a.at < lo) lo = p[i].*a.at, uvLo = uv[i].*a.at;
      if (p[i].*a.at > hi) hi = p[i].*a.at, uvHi = uv[i].*a.at;
    }
    return std::fabs(hi - lo - std::fabs(uvHi - uvLo) * a.texels) < Exact;  // 1:1
  };
  for (int k = 0; k < 2; ++k) {
    const Axis &cut = axes[k], &other = axes[1 - k];
    float lo, hi, uvLo = 0, uvHi = 0, oLo, oHi, oUvLo = 0, oUvHi = 0;
    if (!span(cut, lo, hi, uvLo, uvHi) || span(other, oLo, oHi, oUvLo, oUvHi)) continue;
    if (oLo < std::round(other.shownLo) || oHi > std::round(other.shownHi)) continue;
    float newLo = std::max(lo, std::round(cut.lo)), newHi = std::min(hi, std::round(cut.hi));
    if (newHi <= newLo || (newLo == lo && newHi == hi)) continue;
    const float perPixel = (uvHi - uvLo) / (hi - lo);
    for (std::size_t i = 0; i < 4; ++i) {
      if (p[i].*cut.at == lo) p[i].*cut.at = newLo, uv[i].*cut.at = uvLo + perPixel * (newLo - lo);
      else p[i].*cut.at = newHi, uv[i].*cut.at = uvHi - perPixel * (hi - newHi);
    }
    return;
  }
}

std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

}  // namespace

Rgba8 Rgba8::From(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void DrawList::Clear() {
  m_Vertices.clear();
  m_Indices.clear();
  m_Commands.clear();
  m_ClipRects.clear();
  m_ClipStack.clear();
  m_Transform = Mat4{};
  m_SortKey = 0;
}

float DrawList::TransformScale() const {
  const float* m = m_Transform.m;
  return std::sqrt(std::fabs(m[0] * m[5] - m[1] * m[4]));
}

Vec2 DrawList::ToPixels(Vec2 local) const {
  Vec3 p = m_Transform.MultiplyPoint({local.x, local.y, 0});
  return {p.x, p.y};
}

void DrawList::PushClipRect(Rect local) {
  Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  for (Vec2 c : Corners(local)) {
    Vec2 p = ToPixels(c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  if (!m_ClipStack.empty()) {
    const Rect& outer = m_ClipRects[static_cast<std::size_t>(m_ClipStack.back())];
    lo = {std::max(lo.x, outer.x), std::max(lo.y, outer.y)};
    hi = {std::min(hi.x, outer.x + outer.width), std::min(hi.y, outer.y + outer.height)};
  }
  m_ClipRects.push_back({lo.x, lo.y, std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)});
  m_ClipStack.push_back(static_cast<int>(m_ClipRects.size()) - 1);
}

void DrawList::PopClipRect() {
  if (m_ClipStack.empty()) {
    Log::Error("[DrawList] PopClipRect without a matching PushClipRect");
    return;
  }
  m_ClipStack.pop_back();
}

const Texture& DrawList::Sampled(const Texture* texture, bool atOwnSize) const {
  const Texture* previous = m_Commands.empty() ? nullptr : m_Commands.back().texture;
  if (texture) return detail::TextureAccess::Drawn(*texture, atOwnSize, previous);
  // Solid colour samples the white block of the page the last draw used, so it joins that draw.
  if (previous && detail::TextureAtlas::IsPage(*previous)) return *previous;
  return detail::TextureAtlas::DefaultPage();
}

std::uint32_t DrawList::Begin(const Texture& texture, std::size_t indexCount) {
  int clip = m_ClipStack.empty() ? -1 : m_ClipStack.back();
  auto first = static_cast<std::uint32_t>(m_Indices.size());
  if (m_Commands.empty() || m_Commands.back().texture != &texture || m_Commands.back().clip != clip ||
      m_Commands.back().sortKey != m_SortKey || m_Commands.back().firstIndex + m_Commands.back().indexCount != first)
    m_Commands.push_back({&texture, clip, m_SortKey, first, 0});
  m_Commands.back().indexCount += static_cast<std::uint32_t>(indexCount);
  return static_cast<std::uint32_t>(m_Vertices.size());
}

void DrawList::AddGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                           MeshRectangles rectangles) {
  if (indices.size() % 3 != 0 || std::any_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i >= vertices.size(); })) {
    Log::Error("[DrawList] AddGeometry refused: indices must come in threes and name given vertices");
    return;
  }
  // Four vertices split as a UI mesh splits its rectangles, of one colour.
  auto quadAt = [&](std::size_t at) {
    constexpr std::uint32_t QuadIndices[6] = {0, 1, 2, 0, 2, 3};
    if (at + 6 > indices.size() || indices[at] + 3 >= vertices.size()) return false;
    const std::uint32_t k = indices[at];
    for (std::size_t j = 0; j < 6; ++j)
      if (indices[at + j] != k + QuadIndices[j]) return false;
    return std::all_of(&vertices[k], &vertices[k] + 4, [&](const Vertex& v) { return v.color == vertices[k].color; });
  };
  auto pushQuad = [&](std::uint32_t k) {
    std::array<Vec2, 4> pixels, uvs;
    for (std::uint32_t i = 0; i < 4; ++i) {
      pixels[i] = ToPixels(vertices[k + i].position);
      uvs[i] = vertices[k + i].uv;
    }
    PushPixelQuad(texture, pixels, uvs, vertices[k].color, true);
  };
  // A UI mesh's rectangle takes the quad path, which copies it upright.
  if (vertices.size() == 4 && indices.size() == 6 && quadAt(0)) return pushQuad(indices[0]);
  const bool solidQuads = !texture && rectangles == MeshRectangles::OnWholePixels;
  // Solid triangles are drawn through the page's white block: the software renderer blends those far faster.
  const Texture& sampled = Sampled(texture, false);
  const Vec2 white = detail::TextureAtlas::WhiteUv().Center();
  std::optional<std::uint32_t> base;
  for (std::size_t i = 0; i < indices.size();) {
    if (solidQuads && quadAt(i)) {
      pushQuad(indices[i]);
      i += 6;
      continue;
    }
    std::size_t end = i + 3;
    while (end < indices.size() && !(solidQuads && quadAt(end))) end += 3;
    const std::uint32_t next = Begin(sampled, end - i);
    if (!base) {
      base = next;
      for (const Vertex& v : vertices)
        m_Vertices.push_back({ToPixels(v.position), v.color, texture ? detail::TextureAccess::UvInPage(*texture, v.uv) : white});
    }
    for (; i < end; ++i) m_Indices.push_back(*base + indices[i]);
  }
}

void DrawList::PushPixelQuad(const Texture* texture, std::array<Vec2, 4> p, std::array<Vec2, 4> uvs, Rgba8 color, bool measure) {
  const bool upright = AxisParallel(p[0], p[1]) && AxisParallel(p[1], p[2]) && AxisParallel(p[2], p[3]) && AxisParallel(p[3], p[0]);
  if (texture && measure) {
    // The whole picture's size on the target: an edge's length over the share of the picture it shows.
    auto across = [](Vec2 a, Vec2 b, float share, int logical) {
      return share > 1e-6f ? (b - a).Length() / share / static_cast<float>(logical) : 0.0f;
    };
    float wide = across(p[0], p[1], std::fabs(uvs[1].x - uvs[0].x), texture->width());
    float tall = across(p[0], p[3], std::fabs(uvs[3].y - uvs[0].y), texture->height());
    detail::TextureAccess::NoteDrawn(*texture, std::max(wide, tall));
  }
  bool atOwnSize = false;
  Vec2 own;  // the texels it shows, in pixels of its raster
  if (texture && upright) {
    constexpr float Slack = 1.5f;  // pixels: the quad's corners are rounded to whole pixels
    auto span = [](const std::array<Vec2, 4>& q, float Vec2::*axis) {
      auto [lo, hi] = std::minmax({q[0].*axis, q[1].*axis, q[2].*axis, q[3].*axis});
      return hi - lo;
    };
    own = {span(uvs, &Vec2::x) * static_cast<float>(texture->pixelWidth()), span(uvs, &Vec2::y) * static_cast<float>(texture->pixelHeight())};
    atOwnSize = std::fabs(span(p, &Vec2::x) - own.x) < Slack && std::fabs(span(p, &Vec2::y) - own.y) < Slack;
  }
  const Texture& sampled = Sampled(texture, atOwnSize);
  if (texture) {
    for (Vec2& uv : uvs) uv = detail::TextureAccess::UvInPage(*texture, uv);
  } else {
    uvs = UvCorners(detail::TextureAtlas::WhiteUv());
  }
  std::array<int, 4> order{0, 1, 2, 3};
  if (upright) {
    // Upright quads land on whole pixels, so neighbouring slices meet without seams and text stays 1:1,
    // and go top-left, top-right, bottom-right, bottom-left: split along that diagonal, the software
    // renderer copies them as rectangles instead of rasterizing two triangles.
    for (Vec2& c : p) c = {std::round(c.x), std::round(c.y)};
    float xMax = std::max({p[0].x, p[1].x, p[2].x, p[3].x}), yMax = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    float xMin = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), yMin = std::min({p[0].y, p[1].y, p[2].y, p[3].y});
    if (atOwnSize) {
      // Within rounding of its raster's size a picture is shown 1:1: stretched by a pixel it would
      // only be resampled, a little blurred or, where the software renderer samples nearest, shifted.
      const float w = std::round(own.x), h = std::round(own.y);
      for (Vec2& c : p) c = {c.x == xMax ? xMin + w : c.x, c.y == yMax ? yMin + h : c.y};
      xMax = xMin + w, yMax = yMin + h;
    }
    const Rect shown = m_ClipStack.empty() ? m_Bounds : m_ClipRects[static_cast<std::size_t>(m_ClipStack.back())];
    if (texture) {
      float x0 = std::max(shown.x, m_Bounds.x), y0 = std::max(shown.y, m_Bounds.y);
      float x1 = std::min(shown.x + shown.width, m_Bounds.x + m_Bounds.width), y1 = std::min(shown.y + shown.height, m_Bounds.y + m_Bounds.height);
      CutAlongOneToOneAxis(p, uvs, {static_cast<float>(sampled.pixelWidth()), static_cast<float>(sampled.pixelHeight())}, m_Bounds,
                           {x0, y0, x1 - x0, y1 - y0});
      xMax = std::max({p[0].x, p[1].x, p[2].x, p[3].x}), yMax = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
      xMin = std::min({p[0].x, p[1].x, p[2].x, p[3].x}), yMin = std::min({p[0].y, p[1].y, p[2].y, p[3].y});
    } else {
      // Solid colour stretches a few white texels; cut to what can show, so the copy is never clipped
      // after stretching, where the software renderer rounds a thin visible part to nothing.
      xMin = std::max(xMin, std::max(std::round(shown.x), std::round(m_Bounds.x)));
      yMin = std::max(yMin, std::max(std::round(shown.y), std::round(m_Bounds.y)));
      xMax = std::min(xMax, std::min(std::round(shown.x + shown.width), std::round(m_Bounds.x + m_Bounds.width)));
      yMax = std::min(yMax, std::min(std::round(shown.y + shown.height), std::round(m_Bounds.y + m_Bounds.height)));
      if (xMax <= xMin || yMax <= yMin) return;
      p = {Vec2{xMin, yMax}, Vec2{xMax, yMax}, Vec2{xMax, yMin}, Vec2{xMin, yMin}};
    }
    if (xMax == xMin || yMax == yMin) return;
    constexpr int Slot[2][2] = {{0, 3}, {1, 2}};  // [right][bottom]
    for (std::size_t i = 0; i < 4; ++i) order[static_cast<std::size_t>(Slot[p[i].x == xMax][p[i].y == yMax])] = static_cast<int>(i);
  }
  std::uint32_t base = Begin(sampled, 6);
  for (int i : order) m_Vertices.push_back({p[static_cast<std::size_t>(i)], color, uvs[static_cast<std::size_t>(i)]});
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m_Indices.push_back(base + i);
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vec2, 4>& corners, Rect uv, Color color) { Quad(texture, corners, uv, color, true); }

void DrawList::Quad(const Texture* texture, const std::array<Vec2, 4>& corners, Rect uv, Color color, bool measure) {
  std::array<Vec2, 4> pixels{ToPixels(corners[0]), ToPixels(corners[1]), ToPixels(corners[2]), ToPixels(corners[3])};
  PushPixelQuad(texture, pixels, UvCorners(uv), Rgba8::From(color), measure);
}

void DrawList::AddRect(Rect rect, Color color) { AddQuad(nullptr, Corners(rect), {0, 0, 1, 1}, color); }

void DrawList::AddTexture(const Texture& texture, Rect rect, Color tint, Rect uv) { AddQuad(&texture, Corners(rect), uv, tint); }

void DrawList::AddSprite(const Sprite& sprite, Rect rect, Color tint, bool flipX, bool flipY) {
  Rect uv = sprite.uv();
  if (flipX) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
  if (flipY) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
  AddQuad(sprite.texture().get(), Corners(rect), uv, tint);
}

void DrawList::AddNineSlice(const Texture& texture, Rect rect, Rect uv, std::array<float, 4> in, std::array<float, 4> uvIn,
                            Color tint, bool solidCentre, std::span<const std::uint8_t> flatEdges) {
  // Insets are left, bottom, right, top; rows go up in local space while v goes down the texture.
  const float xs[4] = {rect.x, rect.x + in[0], rect.x + rect.width - in[2], rect.x + rect.width};
  const float ys[4] = {rect.y, rect.y + in[1], rect.y + rect.height - in[3], rect.y + rect.height};
  const float us[4] = {uv.x, uv.x + uvIn[0], uv.x + uv.width - uvIn[2], uv.x + uv.width};
  const float vs[4] = {uv.y + uv.height, uv.y + uv.height - uvIn[1], uv.y + uvIn[3], uv.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      const bool corner = i != 1 && j != 1;
      if (solidCentre && i == 1 && j == 1)
        AddRect(cell, tint);
      else if (!flatEdges.empty() && !corner)
        FillEdge(cell, i != 1, i == 2 || j == 2, flatEdges, Rgba8::From(tint));
      else
        Quad(&texture, Corners(cell), {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]}, tint, false);
    }
}

void DrawList::FillEdge(Rect cell, bool acrossX, bool outsideAtMax, std::span<const std::uint8_t> profile, Rgba8 tint) {
  const float lo = acrossX ? cell.x : cell.y, depth = acrossX ? cell.width : cell.height;
  const std::size_t n = profile.size();
  // Texel k's boundary, from the outside in; neighbours share it, so the runs meet without seams.
  auto at = [&](std::size_t k) {
    float t = depth * static_cast<float>(k) / static_cast<float>(n);
    return outsideAtMax ? lo + depth - t : lo + t;
  };
  for (std::size_t k = 0; k < n;) {
    std::size_t end = k + 1;
    while (end < n && profile[end] == profile[k]) ++end;
    // The blend the copy's modulation gives: the texel's alpha times the tint's, truncated.
    const auto alpha = static_cast<std::uint8_t>(profile[k] * tint.a / 255);
    if (alpha > 0) {
      float a = at(k), b = at(end);
      float from = std::min(a, b), to = std::max(a, b);
      Rect run = acrossX ? Rect{from, cell.y, to - from, cell.height} : Rect{cell.x, from, cell.width, to - from};
      std::array<Vec2, 4> c = Corners(run);
      PushPixelQuad(nullptr, {ToPixels(c[0]), ToPixels(c[1]), ToPixels(c[2]), ToPixels(c[3])}, UvCorners({0, 0, 1, 1}),
                    {tint.r, tint.g, tint.b, alpha}, false);
    }
    k = end;
  }
}

void DrawList::AddSlicedSprite(const Sprite& sprite, Rect rect, Color tint, float borderScale) {
  const SpriteBorder& b = sprite.border();
  if (b.IsZero()) {
    AddSprite(sprite, rect, tint);
    return;
  }
  std::array<float, 4> in{b.left * borderScale, b.bottom * borderScale, b.right * borderScale, b.top * borderScale};
  // Borders wider than the rectangle shrink together rather than overlap.
  float fx = in[0] + in[2] > rect.width ? rect.width / (in[0] + in[2]) : 1;
  float fy = in[1] + in[3] > rect.height ? rect.height / (in[1] + in[3]) : 1;
  in = {in[0] * fx, in[1] * fy, in[2] * fx, in[3] * fy};
  float tw = static_cast<float>(sprite.texture()->width()), th = static_cast<float>(sprite.texture()->height());
  // The corners keep their size while the rest stretches: they are what the raster must show crisp.
  detail::TextureAccess::NoteDrawn(*sprite.texture(), borderScale * std::min(fx, fy) * TransformScale());
  AddNineSlice(*sprite.texture(), rect, sprite.uv(), in, {b.left / tw, b.bottom / th, b.right / tw, b.top / th}, tint, false, {});
}

void DrawList::AddCorners(Rect rect, float radius, float blur, Color color) {
  float scale = TransformScale();
  if (!(scale > 0) || !(rect.width > 0) || !(rect.height > 0)) return;
  float shortest = std::min(rect.width, rect.height) * scale;
  int radiusPx = static_cast<int>(std::min(std::round(std::max(radius, 0.0f) * scale), std::floor(shortest / 2)));
  int blurPx = static_cast<int>(std::round(std::max(blur, 0.0f) * scale));
  const detail::CornerTexture& c = detail::ShapeCache::Corners(radiusPx, blurPx);
  float k = 1 / scale;
  float margin = static_cast<float>(c.margin) * k, quadrant = static_cast<float>(c.quadrant) * k;
  float uvIn = static_cast<float>(c.quadrant) / static_cast<float>(c.texture->width());
  Rect outer{rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
  // The centre is flat colour: filled rather than stretched from the texture, which is much faster.
  // So are the edges of a sharp box, flat along their length and a few runs of one alpha across; a
  // soft shadow's edges, a run per texel, are stretched.
  constexpr int MaxEdgeFills = 4;
  const auto edges = c.edgeRuns <= MaxEdgeFills ? std::span<const std::uint8_t>(c.edge.data(), static_cast<std::size_t>(c.quadrant))
                                                : std::span<const std::uint8_t>();
  AddNineSlice(*c.texture, outer, {0, 0, 1, 1}, {quadrant, quadrant, quadrant, quadrant}, {uvIn, uvIn, uvIn, uvIn}, color, true, edges);
}

void DrawList::AddRoundedRect(Rect rect, float radius, Color color) { AddCorners(rect, radius, 0, color); }

void DrawList::AddRoundedRectShadow(Rect rect, float radius, float blur, Color color) { AddCorners(rect, radius, blur, color); }

void DrawList::AddCircle(Vec2 center, float radius, Color color) {
  AddRoundedRect({center.x - radius, center.y - radius, 2 * radius, 2 * radius}, radius, color);
}

int DrawList::TextPixelSize(const TextStyle& style) const {
  return std::clamp(static_cast<int>(std::lround(style.size * TransformScale())), 1, FontLibrary::MaxPixelSize);
}

float DrawList::AddText(Vec2 topLeft, std::string_view utf8, const TextStyle& style, int rasterSize) {
  float scale = TransformScale();
  if (utf8.empty() || !(scale > 1e-6f) || !(style.size > 0)) return 0;
  const int pixelSize = TextPixelSize(style);
  // Target pixels per local unit of the raster: the transform's own, or as the raster size asks.
  const float rasterScale = rasterSize > 0 ? scale * static_cast<float>(rasterSize) / static_cast<float>(pixelSize) : scale;
  int outline = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * rasterScale))) : 0;
  const detail::TextEntry& e = detail::TextCache::Get(utf8, style.role, rasterSize > 0 ? rasterSize : pixelSize, outline);
  float k = 1 / rasterScale;
  if (e.outline) {
    const Texture& t = *e.outline;
    float o = static_cast<float>(outline) * k;
    Color ring = style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a);
    AddTexture(t, {topLeft.x - o, topLeft.y + o - static_cast<float>(t.height()) * k, static_cast<float>(t.width()) * k,
                   static_cast<float>(t.height()) * k},
               ring);
  }
  if (e.fill) {
    const Texture& t = *e.fill;
    // The placeholder of a missing font stands in at the size the text would have had.
    float w = t.IsPlaceholder() ? e.width : static_cast<float>(t.width());
    float h = t.IsPlaceholder() ? e.height : static_cast<float>(t.height());
    AddTexture(t, {topLeft.x, topLeft.y - h * k, w * k, h * k}, style.color);
  }
  return e.width * k;
}

}  // namespace engine
