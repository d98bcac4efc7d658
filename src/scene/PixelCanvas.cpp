/*
 * Paints shapes in software by measuring, at each pixel centre, the signed distance to a shape's
 * edge and turning it into a coverage from 0 to 1. Fill walks the pixels near a shape and hands
 * that coverage to Blend, which composites the colour over what is stored, while Clip walks the
 * whole canvas and scales the stored alpha instead. Calls act in the order they are made, so a
 * clip trims only what was painted before it. ToTexture turns the float colours into bytes and
 * leaves the canvas as it was.
 */
#include "scene/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quorvin::mox::scene {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

// A soft edge one pixel wide: distance -0.5 gives 1, 0 gives 0.5, and 0.5 or more gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

Rect Bounds(std::span<const Vec2> points) {
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (Vec2 p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Adding 0.5 before the cast rounds to nearest, so 0.5 becomes 128; the clamp keeps the result
// within a byte.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

// Signed distance to a rounded rectangle: negative inside.
float RoundedRectDistance(Rect r, float radius, Vec2 p) {
  // A radius over half the shorter side would turn the inner box below inside out; capped, the
  // shape becomes a pill.
  radius = std::min(radius, std::min(r.width, r.height) / 2);
  Vec2 centre = r.Center();
  // Measures from the box left after taking the radius off each side. For a 10 x 6 rectangle with
  // radius 2, a point 5 right of the centre gives q = (2, -1), and 2 + 0 - 2 = 0: on the edge.
  Vec2 q{std::fabs(p.x - centre.x) - (r.width / 2 - radius), std::fabs(p.y - centre.y) - (r.height / 2 - radius)};
  Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Signed distance from p to the polygon's outline: negative inside.
float PolygonDistance(std::span<const Vec2> points, Vec2 p) {
  float best = std::numeric_limits<float>::max();
  bool inside = false;
  // j starts at the last point, so the edge that closes the outline is measured too.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    Vec2 a = points[j], b = points[i];
    Vec2 e = b - a;
    // The nearest point on the edge, held between its ends. The floor on the divisor covers two
    // equal points in a row.
    float t = std::clamp(Vec2::Dot(p - a, e) / std::max(e.SqrLength(), 1e-6f), 0.0f, 1.0f);
    best = std::min(best, (p - (a + e * t)).Length());
    // Each edge crossed to the right of p flips the state, so an odd count means inside. The first
    // test skips horizontal edges, which would divide by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * e.x) inside = !inside;
  }
  return inside ? -best : best;
}

}  // namespace

PixelCanvas::PixelCanvas(int width, int height)
    : m_Width(std::max(1, width)), m_Height(std::max(1, height)), m_Pixels(static_cast<std::size_t>(m_Width * m_Height), Color::Clear()) {}

template <class Sdf>
void PixelCanvas::Fill(Rect bounds, Sdf&& sdf, Color color) {
  // One extra pixel on each side takes in the soft edge. A shape wholly off the canvas leaves an
  // empty range, so nothing is painted.
  int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
  int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
  int x1 = std::min(m_Width - 1, static_cast<int>(std::ceil(bounds.x + bounds.width)) + 1);
  int y1 = std::min(m_Height - 1, static_cast<int>(std::ceil(bounds.y + bounds.height)) + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) Blend(x, y, color, Coverage(sdf(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})));
}

void PixelCanvas::Blend(int x, int y, Color c, float coverage) {
  float a = c.a * coverage;
  // Besides saving work, this keeps outA above zero for the division in mix.
  if (a <= 0) return;
  Color& d = m_Pixels[static_cast<std::size_t>(y * m_Width + x)];
  // Source-over with straight alpha: white at alpha 0.5 over opaque black gives outA 1 and a grey
  // of 0.5.
  float outA = a + d.a * (1 - a);
  auto mix = [&](float s, float t) { return (s * a + t * d.a * (1 - a)) / outA; };
  d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA};
}

void PixelCanvas::FillCircle(Vec2 centre, float radius, Color color) {
  Fill({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius},
       [&](Vec2 p) { return (p - centre).Length() - radius; }, color);
}

void PixelCanvas::FillEllipse(Vec2 centre, Vec2 radii, Color color) {
  // Distance scaled by the local stretch: exact enough for smooth edges.
  Fill({centre.x - radii.x, centre.y - radii.y, 2 * radii.x, 2 * radii.y},
       [&](Vec2 p) {
         Vec2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
         float k = q.Length();
         // At the exact centre the gradient below would divide by zero.
         if (k == 0) return -std::min(radii.x, radii.y);
         Vec2 grad{q.x / (radii.x * k), q.y / (radii.y * k)};
         // With radii 10 and 5, a point 12 right of the centre has k = 1.2 and a gradient of 0.1,
         // so 0.2 / 0.1 = 2 pixels outside.
         return (k - 1) / grad.Length();
       },
       color);
}


void PixelCanvas::FillRoundedRect(Rect r, float radius, Color color) {
  Fill(r, [&](Vec2 p) { return RoundedRectDistance(r, radius, p); }, color);
}

void PixelCanvas::FillBelowCurve(const std::function<float(float)>& surface, Color color) {
  for (int x = 0; x < m_Width; ++x) {
    float top = surface(static_cast<float>(x) + 0.5f);
    // Starts a row early for the soft edge. With top at 10.5, row 9 gets 0, row 10 gets 0.5 and
    // row 11 gets 1.
    for (int y = std::max(0, static_cast<int>(std::floor(top)) - 1); y < m_Height; ++y)
      Blend(x, y, color, Coverage(top - (static_cast<float>(y) + 0.5f)));
  }
}

void PixelCanvas::FillPolygon(std::span<const Vec2> points, Color color) {
  if (points.size() < 3) return;
  Fill(Bounds(points), [&](Vec2 p) { return PolygonDistance(points, p); }, color);
}

void PixelCanvas::FillVerticalGradient(Color top, Color bottom) {
  for (int y = 0; y < m_Height; ++y) {
    // A canvas one row high would divide by zero, so it takes the top colour.
    float t = m_Height > 1 ? static_cast<float>(y) / static_cast<float>(m_Height - 1) : 0;
    for (int x = 0; x < m_Width; ++x) Blend(x, y, Color::Lerp(top, bottom, t), 1);
  }
}

template <class Sdf>
void PixelCanvas::Clip(Sdf&& sdf) {
  for (int y = 0; y < m_Height; ++y)
    for (int x = 0; x < m_Width; ++x) {
      Color& c = m_Pixels[static_cast<std::size_t>(y * m_Width + x)];
      // Only alpha changes, since colours are not premultiplied. Clips multiply: clipping twice
      // along one edge leaves a half-covered pixel at a quarter of its alpha.
      if (c.a > 0) c.a *= Coverage(sdf(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
    }
}

void PixelCanvas::ClipToRoundedRect(Rect rect, float radius) {
  Clip([&](Vec2 p) { return RoundedRectDistance(rect, radius, p); });
}

void PixelCanvas::ClipToCircle(Vec2 centre, float radius) {
  Clip([&](Vec2 p) { return (p - centre).Length() - radius; });
}

std::shared_ptr<engine::Texture> PixelCanvas::ToTexture(std::string name) const {
  std::vector<std::uint8_t> rgba;
  rgba.reserve(m_Pixels.size() * 4);
  for (const Color& c : m_Pixels) {
    rgba.push_back(Byte(c.r));
    rgba.push_back(Byte(c.g));
    rgba.push_back(Byte(c.b));
    rgba.push_back(Byte(c.a));
  }
  return engine::Texture::FromPixels(m_Width, m_Height, rgba, std::move(name));
}

}  // namespace quorvin::mox::scene
