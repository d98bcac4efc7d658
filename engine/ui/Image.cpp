/*
 * Builds an image's geometry from its sprite, or untextured geometry without one. Draw sends a
 * sliced sprite with a border straight to the draw list; the rest goes through PopulateMesh, where
 * DrawingRect fits the sprite's shape and PopulateFill cuts a partial bar or pie. The cut parts
 * take their texture coordinates from UvAt, so the picture is clipped and not squeezed.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiMesh.h"

namespace engine::ui {

namespace {
// UI units per world unit: a sprite of 100 pixels per unit shows one UI unit per pixel.
constexpr float UnitsPerWorld = 100;

// Where a point of `r` falls in the texture region `uv` (texture rows run top to bottom).
Vec2 UvAt(const Rect& r, const Rect& uv, Vec2 p) {
  float u = r.width != 0 ? (p.x - r.x) / r.width : 0;
  float v = r.height != 0 ? (p.y - r.y) / r.height : 0;
  return {uv.x + u * uv.width, uv.y + (1 - v) * uv.height};
}

float OriginAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right: return 0;
    case FillOrigin::Top: return 90;
    case FillOrigin::Left: return 180;
    case FillOrigin::Bottom: break;
  }
  return 270;
}
}  // namespace

void Image::SetFillAmount(float amount) {
  if (std::isnan(amount)) {
    Log::Error("[Image] refused NaN fill amount on " + name());
    return;
  }
  m_FillAmount = Clamp01(amount);
}

Vec2 Image::NativeSize() const { return m_Sprite ? m_Sprite->size() * UnitsPerWorld : Vec2{}; }

Rect Image::DrawingRect() const {
  RectTransform* rt = rectTransform();
  Rect r = rt->rect();
  Vec2 native = NativeSize();
  if (!m_PreserveAspect || native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float spriteRatio = native.x / native.y, rectRatio = r.width / r.height;
  Vec2 pivot = rt->pivot();
  // A sprite proportionally wider than the rectangle keeps the full width, otherwise the full
  // height, and the pivot divides the rest: a square sprite in 200 x 100 is 100 wide and, at pivot
  // 0.5, moves 50 right.
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
  }
  float w = r.height * spriteRatio;
  return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

void Image::PopulateMesh(UiMesh& mesh) const {
  Rect r = DrawingRect();
  Rect uv = m_Sprite ? m_Sprite->uv() : Rect{0, 0, 1, 1};
  if (m_Type == ImageType::Filled) PopulateFill(mesh, r, uv);
  else mesh.AddQuad(r.Min(), r.Max(), uv, color());
}

void Image::PopulateFill(UiMesh& mesh, const Rect& r, const Rect& uv) const {
  float amount = m_FillAmount;
  if (amount <= 0) return;
  Color c = color();
  if (m_FillMethod != FillMethod::Radial360) {
    Vec2 lo = r.Min(), hi = r.Max();
    if (m_FillMethod == FillMethod::Horizontal) {
      if (m_FillOrigin == FillOrigin::Right) lo.x = hi.x - r.width * amount;
      else hi.x = lo.x + r.width * amount;
    } else {
      if (m_FillOrigin == FillOrigin::Top) lo.y = hi.y - r.height * amount;
      else hi.y = lo.y + r.height * amount;
    }
    Vec2 uvLo = UvAt(r, uv, {lo.x, hi.y}), uvHi = UvAt(r, uv, {hi.x, lo.y});
    mesh.AddQuad(lo, hi, {uvLo.x, uvLo.y, uvHi.x - uvLo.x, uvHi.y - uvLo.y}, c);
    return;
  }
  // Radial: a fan from the centre through the rectangle's border, from the origin's direction over
  // amount x 360 degrees, passing through every corner on the way.
  Vec2 center = r.Center();
  float hw = r.width * 0.5f, hh = r.height * 0.5f;
  auto border = [&](float degrees) {
    float a = degrees * Deg2Rad, dx = std::cos(a), dy = std::sin(a);
    // The nearer edge decides; a direction almost parallel to an edge gets a huge distance so that
    // the other one wins. With both halves 50, 45 degrees gives 50 / 0.707, about 70.7, which is
    // the corner.
    float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
    return center + Vec2{dx, dy} * t;
  };
  float start = OriginAngle(m_FillOrigin), sweep = amount * 360, dir = m_FillClockwise ? -1.0f : 1.0f;
  // Corners in sweep order, as angles travelled from the start.
  float corners[4];
  int count = 0;
  for (Vec2 k : {Vec2{hw, hh}, Vec2{-hw, hh}, Vec2{-hw, -hh}, Vec2{hw, -hh}}) {
    float angle = std::atan2(k.y, k.x) * Rad2Deg;
    // Adding 720 keeps the fmod argument positive. Clockwise from the top, the corner at 45
    // degrees gives (45 - 90) * -1 + 720 = 765, so 45 travelled.
    float travelled = std::fmod((angle - start) * dir + 720.0f, 360.0f);
    // Both ends of the sweep are added separately below, so a corner on one of them would be a
    // duplicate.
    if (travelled <= 0 || travelled >= sweep) continue;
    int i = count++;
    // Insertion keeps the corners in rising order, which the fan needs to join neighbouring
    // points.
    for (; i > 0 && corners[i - 1] > travelled; --i) corners[i] = corners[i - 1];
    corners[i] = travelled;
  }
  std::uint32_t first = mesh.VertexCount();
  mesh.AddVertex(center, UvAt(r, uv, center), c);
  auto add = [&](float travelled) {
    Vec2 p = border(start + travelled * dir);
    mesh.AddVertex(p, UvAt(r, uv, p), c);
  };
  add(0);
  for (int i = 0; i < count; ++i) add(corners[i]);
  add(sweep);
  // A quarter of a square from the top has three border points and so two triangles; indices start
  // at first because the mesh may already hold vertices.
  for (std::uint32_t i = first + 1; i + 1 < mesh.VertexCount(); ++i) mesh.AddTriangle(first, i, i + 1);
}

void Image::Draw(UiDrawContext& context) const {
  if (m_Sprite && m_Type == ImageType::Sliced && !m_Sprite->border().IsZero()) {
    Color tint = color();
    // This path skips DrawMesh, so the group alpha has to go into the tint here.
    tint.a *= context.alpha;
    context.list.AddSlicedSprite(*m_Sprite, rectTransform()->rect(), tint, UnitsPerWorld / m_Sprite->pixelsPerUnit());
    return;
  }
  context.scratch.Clear();
  PopulateMesh(context.scratch);
  DrawMesh(context, m_Sprite ? m_Sprite->texture().get() : nullptr);
}

LayoutSizes Image::LayoutSizesAlong(Axis axis) const {
  Vec2 native = NativeSize();
  // The minimum of 0 lets a layout shrink the image below its native size; without a sprite the
  // preferred size is 0 too.
  return {0, axis == Axis::Horizontal ? native.x : native.y, 0};
}

}  // namespace engine::ui
