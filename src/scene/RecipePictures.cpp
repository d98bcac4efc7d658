#include "scene/RecipePictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/IngredientFloatingCube.h"
#include "data/IngredientJelly.h"
#include "data/IngredientTopping.h"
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

// An ice cube in shades of white times `tint`, turned by `degrees`: a rim, a see-through body, a bright
// facet and a glint. The poured cubes are tinted by their ingredient's colour, the picture's by ice's.
constexpr float ICE_DRAWN = 0.86f;  // of `side`, the cube's rim
void IceCubeArt(const FramePainter& paint, Vec2 c, float side, float degrees, Color tint) {
  auto shade = [&tint](float v, float a) { return Color{v * tint.r, v * tint.g, v * tint.b, a}; };
  paint.Polygon(RoundedSquare(c, side * ICE_DRAWN, side * 0.2f, degrees), shade(0.72f, 0.95f));
  paint.Polygon(RoundedSquare(c, side * 0.74f, side * 0.16f, degrees), shade(0.97f, 0.92f));
  paint.Polygon(RoundedSquare(c - Vec2{side, side} * 0.07f, side * 0.42f, side * 0.1f, degrees), shade(1, 0.95f));
  paint.Polygon(RoundedSquare(c - Vec2{side, side} * 0.19f, side * 0.13f, side * 0.05f, degrees + 20), Grey(1));
}

// The colour the picture gives its ice: the shipped ice cube's.
constexpr Color ICE_TINT = Color::FromHex(0xBFE6FA);

// The pieces as big as they pour into the cup (whose 300 units are 2 world units), so the picture
// matches what the player makes.
constexpr float FRAME_UNITS_PER_WORLD_UNIT = 150;
constexpr float PEARL_RADIUS = 0.06f * FRAME_UNITS_PER_WORLD_UNIT;
constexpr float JELLY_SIDE = 0.14f * FRAME_UNITS_PER_WORLD_UNIT;
constexpr float ICE_SIDE = 0.15f * 1.05f * FRAME_UNITS_PER_WORLD_UNIT;  // as drawn

int PieceCount(const data::Ingredient::QuantityTable& table, int quantity) {
  auto it = table.find(quantity);
  return it == table.end() ? 0 : it->second;
}

// `count` pieces of `size` packed row on row between the glass's walls, each row offset by half a
// piece, the first row at `firstY` and the next `rowStep` further (negative: up).
std::vector<Vec2> Packed(int count, float size, float firstY, float rowStep) {
  const float spacing = size * 1.06f;
  std::vector<Vec2> out;
  int parity = -1;  // of the first row's count: the next rows alternate, so each sits in the gaps below
  for (int r = 0; static_cast<int>(out.size()) < count && r < 40; ++r) {
    const float y = firstY + static_cast<float>(r) * rowStep;
    // The bottom row stays clear of the glass's rounded foot.
    const float left = std::max(InnerLeft(y), y > WALL_BOTTOM ? 76.0f : 0.0f) + size / 2 + 1;
    int fits = static_cast<int>(std::floor((300 - 2 * left) / spacing)) + 1;
    if (parity < 0) parity = fits % 2;
    if (fits % 2 != (parity + r) % 2) --fits;
    std::vector<Vec2> row;
    for (int k = 0; k < fits; ++k)
      row.push_back({150 + (static_cast<float>(k) - static_cast<float>(fits - 1) / 2) * spacing, y});
    // A last row that is not full keeps to the middle.
    std::stable_sort(row.begin(), row.end(),
                     [](Vec2 a, Vec2 b) { return std::fabs(a.x - 150) < std::fabs(b.x - 150); });
    row.resize(std::min(row.size(), static_cast<std::size_t>(count) - out.size()));
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

std::vector<Vec2> PearlPositions(int toppingQuantity) {
  const int count = PieceCount(*data::IngredientTopping::QUANTITIES, toppingQuantity);
  return Packed(count, 2 * PEARL_RADIUS, FLOOR - PEARL_RADIUS - 2, -PEARL_RADIUS * 1.75f);
}

}  // namespace

int RecipePictures::Pixels(float units) const {
  return std::max(1, static_cast<int>(std::lround(units * m_PixelsPerUnit)));
}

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
  IceCubeArt({canvas, static_cast<float>(canvas.width()) / 100}, {50, 50}, 100, -8, Color::White());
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
  for (Vec2 p : PearlPositions(toppingQuantity)) Ball(paint, p, PEARL_RADIUS);
  return ToSprite(canvas, "CirclesSingle");
}

engine::SpritePtr RecipePictures::CirclesHalfHalf(float height, int toppingQuantity, int half) const {
  PixelCanvas canvas = GlassCanvas(height);
  FramePainter paint{canvas, static_cast<float>(canvas.height()) / GLASS_FRAME.y};
  std::vector<Vec2> pearls = PearlPositions(toppingQuantity);
  for (std::size_t i = static_cast<std::size_t>(half); i < pearls.size(); i += 2) Ball(paint, pearls[i], PEARL_RADIUS);
  return ToSprite(canvas, "CirclesHalfHalf");
}

engine::SpritePtr RecipePictures::Squares(float height) const {
  PixelCanvas canvas = GlassCanvas(height);
  FramePainter paint{canvas, static_cast<float>(canvas.height()) / GLASS_FRAME.y};
  const int count =
      PieceCount(*data::IngredientJelly::QUANTITIES, static_cast<int>(data::IngredientJelly::Quantity::Max21));
  float degrees = 8;
  for (Vec2 at : Packed(count, JELLY_SIDE, FLOOR - JELLY_SIDE / 2 - 2, -JELLY_SIDE * 0.95f)) {
    JellyCube(paint, at, JELLY_SIDE, degrees);
    degrees = -degrees * 0.9f;
  }
  return ToSprite(canvas, "Squares");
}

engine::SpritePtr RecipePictures::IceCubes(float height, int iceQuantity) const {
  PixelCanvas canvas = GlassCanvas(height);
  FramePainter paint{canvas, static_cast<float>(canvas.height()) / GLASS_FRAME.y};
  // Afloat: the first row rides on the surface, the rest crowd in under it.
  const int count = PieceCount(*data::IngredientFloatingCube::QUANTITIES, iceQuantity);
  float degrees = 14;
  for (Vec2 at : Packed(count, ICE_SIDE, LIQUID_TOP + 2, ICE_SIDE * 0.95f)) {
    IceCubeArt(paint, at, ICE_SIDE / ICE_DRAWN, degrees, ICE_TINT);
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
