#include "scene/RecipePictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "scene/PixelCanvas.h"

namespace quorvin::mox::scene {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float Tau = 2 * engine::Pi;

Color Grey(float v, float a = 1) { return {v, v, v, a}; }

// The inside of the cups' glass in their 300 x 360 frame (y down): the walls taper from the rim
// to a rounded bottom.
constexpr float WALL_TOP = 34, WALL_BOTTOM = 316, FLOOR = 344;
constexpr float LIQUID_TOP = 96;
float InnerLeft(float y) { return 36 + (std::min(y, WALL_BOTTOM) - WALL_TOP) * (23.0f / (WALL_BOTTOM - WALL_TOP)); }

std::vector<Vec2> InnerGlass() {
  std::vector<Vec2> left{{36, WALL_TOP}, {59, WALL_BOTTOM}};
  for (int i = 1; i <= 6; ++i) {  // the bottom corner: a quadratic from (59, 316) by (61, 344) to (88, 344)
    float t = static_cast<float>(i) / 6, u = 1 - t;
    left.push_back(Vec2{59, WALL_BOTTOM} * (u * u) + Vec2{61, FLOOR} * (2 * u * t) + Vec2{88, FLOOR} * (t * t));
  }
  std::vector<Vec2> outline = left;
  for (auto it = left.rbegin(); it != left.rend(); ++it) outline.push_back({300 - it->x, it->y});
  return outline;
}

// Paints in the glass frame's units onto a canvas `scale` pixels per unit.
struct FramePainter {
  PixelCanvas& canvas;
  float scale;

  Vec2 P(Vec2 p) const { return p * scale; }
  void Circle(Vec2 c, float r, Color color) const { canvas.FillCircle(P(c), r * scale, color); }
  void Polygon(std::vector<Vec2> points, Color color) const {
    for (Vec2& p : points) p = P(p);
    canvas.FillPolygon(points, color);
  }
};

// A square of `side` with rounded corners, turned by `degrees`, as a polygon.
std::vector<Vec2> RoundedSquare(Vec2 centre, float side, float radius, float degrees) {
  std::vector<Vec2> points;
  float h = side / 2 - radius, a = degrees * engine::Deg2Rad;
  const Vec2 corners[] = {{h, h}, {-h, h}, {-h, -h}, {h, -h}};
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= 4; ++i) {
      float t = (static_cast<float>(c) + static_cast<float>(i) / 4) * engine::Pi / 2;
      Vec2 p = corners[c] + Vec2{std::cos(t), std::sin(t)} * radius;
      points.push_back(centre + Vec2{p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)});
    }
  return points;
}

// A shaded ball for a tint: darker rim, lighter body, a glint up-left.
void Ball(const FramePainter& paint, Vec2 c, float r) {
  paint.Circle(c, r, Grey(0.66f));
  paint.Circle(c - Vec2{r, r} * 0.08f, r * 0.84f, Grey(0.9f));
  paint.Circle(c - Vec2{r, r} * 0.36f, r * 0.26f, Grey(1));
}

void JellyCube(const FramePainter& paint, Vec2 c, float side, float degrees) {
  paint.Polygon(RoundedSquare(c, side, side * 0.28f, degrees), Grey(0.68f, 0.96f));
  paint.Polygon(RoundedSquare(c - Vec2{side, side} * 0.05f, side * 0.78f, side * 0.22f, degrees), Grey(0.92f, 0.96f));
  paint.Circle(c - Vec2{side, side} * 0.2f, side * 0.1f, Grey(1));
}

// Ice in its own colours: pale blue, see-through, with a bright facet and a white glint.
void IceBlock(const FramePainter& paint, Vec2 c, float side, float degrees) {
  paint.Polygon(RoundedSquare(c, side, side * 0.22f, degrees), Color::FromHex(0x9ED3EE, 0.9f));
  paint.Polygon(RoundedSquare(c, side * 0.84f, side * 0.18f, degrees), Color::FromHex(0xDDF3FF, 0.82f));
  paint.Polygon(RoundedSquare(c - Vec2{side, side} * 0.1f, side * 0.5f, side * 0.12f, degrees),
                Color::FromHex(0xF6FCFF, 0.9f));
  paint.Polygon(RoundedSquare(c - Vec2{side, side} * 0.22f, side * 0.16f, side * 0.06f, degrees + 20), Grey(1));
}

// Where the pearls of a topping quantity lie at the bottom of the glass: one offset row per step.
std::vector<Vec2> PearlPositions(int rows) {
  constexpr float radius = 15, spacing = 32;
  std::vector<Vec2> out;
  for (int r = 0; r < rows; ++r) {
    float y = FLOOR - radius - 4 - static_cast<float>(r) * 28;
    float left = InnerLeft(y) + radius + 3, right = 300 - left;
    float count = std::floor((right - left) / spacing);
    float start = 150 - count * spacing / 2 + (r % 2 ? spacing / 2 : 0);
    for (float x = start; x <= right + 0.5f; x += spacing)
      if (x >= left - 0.5f) out.push_back({x, y});
  }
  return out;
}

}  // namespace

int RecipePictures::Pixels(float units) const { return std::max(1, static_cast<int>(std::lround(units * m_PixelsPerUnit))); }

engine::SpritePtr RecipePictures::ToSprite(const PixelCanvas& canvas, const char* name) const {
  return engine::Sprite::Create({canvas.ToTexture(name), {}, {0.5f, 0.5f}, 100 * m_PixelsPerUnit, {}, name});
}

engine::SpritePtr RecipePictures::SolidCircle(float units) const {
  PixelCanvas canvas(Pixels(units), Pixels(units));
  float s = static_cast<float>(canvas.width()) / 100;
  Ball({canvas, s}, {50, 50}, 46);
  return ToSprite(canvas, "SolidCircle");
}

engine::SpritePtr RecipePictures::SolidSquare(float units) const {
  PixelCanvas canvas(Pixels(units), Pixels(units));
  float s = static_cast<float>(canvas.width()) / 100;
  JellyCube({canvas, s}, {50, 50}, 88, 0);
  return ToSprite(canvas, "SolidSquare");
}

// A white-ish cube: the button and the gauge tint it with the ice's own colour.
engine::SpritePtr RecipePictures::IceCube(float units) const {
  PixelCanvas canvas(Pixels(units), Pixels(units));
  FramePainter paint{canvas, static_cast<float>(canvas.width()) / 100};
  paint.Polygon(RoundedSquare({50, 50}, 86, 20, -8), Grey(0.72f, 0.95f));
  paint.Polygon(RoundedSquare({50, 50}, 74, 16, -8), Grey(0.97f, 0.92f));
  paint.Polygon(RoundedSquare({43, 43}, 42, 10, -8), Grey(1, 0.95f));
  paint.Polygon(RoundedSquare({31, 32}, 13, 5, 12), Grey(1));
  return ToSprite(canvas, "IceCube");
}

engine::SpritePtr RecipePictures::GlassLiquid(float height) const {
  PixelCanvas canvas = GlassCanvas(height);
  FramePainter paint{canvas, static_cast<float>(canvas.height()) / GLASS_FRAME.y};
  // The glass's inside below the liquid's top, then the far wall's shade within it.
  std::vector<Vec2> liquid = InnerGlass();
  liquid.front() = {InnerLeft(LIQUID_TOP), LIQUID_TOP};
  liquid.back() = {300 - InnerLeft(LIQUID_TOP), LIQUID_TOP};
  paint.Polygon(liquid, Grey(0.9f));
  paint.Polygon({{204, LIQUID_TOP}, liquid.back(), {300 - 59, WALL_BOTTOM}, {226, 340}, {214, FLOOR}},
                Grey(0.72f, 0.3f));
  float rx = 150 - InnerLeft(LIQUID_TOP);
  canvas.FillEllipse(paint.P({150, LIQUID_TOP}), Vec2{rx, 11} * paint.scale, Grey(1));
  canvas.FillEllipse(paint.P({150, LIQUID_TOP + 2}), Vec2{rx - 16, 5} * paint.scale, Grey(0.93f));
  return ToSprite(canvas, "GlassLiquid");
}

PixelCanvas RecipePictures::GlassCanvas(float height) const {
  return PixelCanvas(Pixels(height * GLASS_FRAME.x / GLASS_FRAME.y), Pixels(height));
}

// The pieces lie inside the glass's walls by construction: only the liquid needs clipping.
engine::SpritePtr RecipePictures::CirclesSingle(float height, int toppingQuantity) const {
  PixelCanvas canvas = GlassCanvas(height);
  FramePainter paint{canvas, static_cast<float>(canvas.height()) / GLASS_FRAME.y};
  for (Vec2 p : PearlPositions(toppingQuantity)) Ball(paint, p, 14);
  return ToSprite(canvas, "CirclesSingle");
}

engine::SpritePtr RecipePictures::CirclesHalfHalf(float height, int toppingQuantity, int half) const {
  PixelCanvas canvas = GlassCanvas(height);
  FramePainter paint{canvas, static_cast<float>(canvas.height()) / GLASS_FRAME.y};
  std::vector<Vec2> pearls = PearlPositions(toppingQuantity);
  for (std::size_t i = static_cast<std::size_t>(half); i < pearls.size(); i += 2) Ball(paint, pearls[i], 14);
  return ToSprite(canvas, "CirclesHalfHalf");
}

engine::SpritePtr RecipePictures::Squares(float height) const {
  PixelCanvas canvas = GlassCanvas(height);
  FramePainter paint{canvas, static_cast<float>(canvas.height()) / GLASS_FRAME.y};
  const struct {
    Vec2 at;
    float degrees;
  } cubes[] = {{{92, 318}, 8}, {{134, 320}, -6}, {{176, 318}, 10}, {{216, 316}, -10},
               {{112, 282}, -12}, {{156, 284}, 6}, {{198, 280}, -4}};
  for (const auto& cube : cubes) JellyCube(paint, cube.at, 38, cube.degrees);
  return ToSprite(canvas, "Squares");
}

engine::SpritePtr RecipePictures::IceCubes(float height, int iceQuantity) const {
  static const std::vector<Vec2> layouts[] = {{}, {{118, 104}, {186, 108}}, {{86, 110}, {136, 100}, {178, 112}, {222, 102}}};
  PixelCanvas canvas = GlassCanvas(height);
  FramePainter paint{canvas, static_cast<float>(canvas.height()) / GLASS_FRAME.y};
  float degrees = 14;
  for (Vec2 at : layouts[std::clamp(iceQuantity, 0, 2)]) {
    IceBlock(paint, at, 50, degrees);
    degrees = -degrees * 0.8f;
  }
  return ToSprite(canvas, "IceCubes");
}

std::shared_ptr<const ui::FrameAnimation::Frames> RecipePictures::LiquidFrames(Vec2 units, float cornerRadius,
                                                                              int count) const {
  auto frames = std::make_shared<ui::FrameAnimation::Frames>();
  int w = Pixels(units.x), h = Pixels(units.y);
  float fw = static_cast<float>(w), fh = static_cast<float>(h);
  for (int k = 0; k < count; ++k) {
    float phase = Tau * static_cast<float>(k) / static_cast<float>(count);
    auto surface = [&](float shift, float amplitude) {
      return [=](float x) { return fh * shift + fh * amplitude * std::sin(Tau * x / (fw * 0.7f) + phase); };
    };
    PixelCanvas canvas(w, h);
    canvas.FillBelowCurve(surface(0.34f, 0.06f), Grey(1));
    canvas.FillBelowCurve(surface(0.44f, 0.05f), Grey(0.86f));
    for (int b = 0; b < 3; ++b) {  // bubbles rise through one wave and start again
      float t = std::fmod(static_cast<float>(k) / static_cast<float>(count) + static_cast<float>(b) * 0.37f, 1.0f);
      Vec2 at{fw * (0.25f + 0.25f * static_cast<float>(b)), fh * (0.92f - 0.42f * t)};
      canvas.FillCircle(at, fh * (0.045f + 0.015f * static_cast<float>(b)), Grey(1, 0.55f * (1 - t)));
    }
    canvas.ClipToRoundedRect({0, 0, fw, fh}, cornerRadius * m_PixelsPerUnit);
    frames->push_back(canvas.ToTexture("Liquid"));
  }
  return frames;
}

engine::SpritePtr RecipePictures::LiquidDrop(float units) const {
  int d = Pixels(units);
  float fd = static_cast<float>(d);
  PixelCanvas canvas(d, d);
  canvas.FillBelowCurve([fd](float x) { return fd * 0.36f + fd * 0.04f * std::sin(Tau * x / (fd * 0.6f)); }, Grey(1));
  canvas.FillBelowCurve([fd](float x) { return fd * 0.43f + fd * 0.04f * std::sin(Tau * x / (fd * 0.6f) + 0.8f); },
                        Grey(0.86f));
  canvas.FillCircle({fd * 0.32f, fd * 0.66f}, fd * 0.07f, Grey(1, 0.6f));
  canvas.ClipToCircle({fd / 2, fd / 2}, fd * 0.44f);
  return ToSprite(canvas, "LiquidDrop");
}

engine::SpritePtr RecipePictures::Marker(Vec2 units) const {
  int w = Pixels(units.x), h = Pixels(units.y);
  float fw = static_cast<float>(w), fh = static_cast<float>(h);
  PixelCanvas canvas(w, h);
  constexpr Color ink = Color::FromHex(0x3A2E39);
  canvas.FillRoundedRect({fw * 0.4f, fh * 0.3f, fw * 0.2f, fh * 0.7f}, fw * 0.1f, ink);
  std::vector<Vec2> pointer{{fw * 0.06f, fh * 0.04f}, {fw * 0.94f, fh * 0.04f}, {fw * 0.5f, fh * 0.42f}};
  canvas.FillPolygon(pointer, ink);
  return ToSprite(canvas, "Marker");
}

engine::SpritePtr RecipePictures::Gradient(Color top, Color bottom) const {
  PixelCanvas canvas(4, 128);
  canvas.FillVerticalGradient(top, bottom);
  return ToSprite(canvas, "Gradient");
}

}  // namespace quorvin::mox::scene
