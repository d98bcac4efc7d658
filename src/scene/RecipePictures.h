#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "scene/fwd.h"
#include "ui/FrameAnimation.h"

namespace quorvin::mox::scene {

// The drink pictures the screens paint in code, at the screen's pixels per UI unit. Most are
// shades of white, for an image to tint with an ingredient's or a recipe's colour. The drink's
// layers (liquid, toppings, jelly, ice) share the cup pictures' 300 x 360 frame and lie on top
// of each other in one rectangle.
class RecipePictures final {
 public:
  static constexpr engine::Vec2 GLASS_FRAME{300, 360};

  explicit RecipePictures(float pixelsPerUnit) : m_PixelsPerUnit(pixelsPerUnit) {}

  // One piece, `units` across: a ball, a soft jelly square, a glinting ice cube. The poured pieces wear
  // them too, so the target picture and the cup look alike. The ball fills 92 % of `units`, the
  // jelly 88 %, the cube 86 %.
  engine::SpritePtr SolidCircle(float units) const;
  engine::SpritePtr SolidSquare(float units) const;
  engine::SpritePtr IceCube(float units) const;

  // Layers of the drink in its glass, `height` units tall. Quantities are the levels' (0 is none).
  engine::SpritePtr GlassLiquid(float height) const;
  engine::SpritePtr CirclesSingle(float height, int toppingQuantity) const;
  // The pearls of a quantity alternate between two toppings: `half` 0 is the first's, 1 the second's.
  engine::SpritePtr CirclesHalfHalf(float height, int toppingQuantity, int half) const;
  engine::SpritePtr Squares(float height) const;
  // The pieces of a quantity, as many and as big as the cup receives (jellies: the full quantity).
  engine::SpritePtr IceCubes(float height, int iceQuantity) const;  // in the ice's own colours

  // A window of liquid whose surface rolls: `count` pictures of one wave.
  std::shared_ptr<const ui::FrameAnimation::Frames> LiquidFrames(engine::Vec2 units, float cornerRadius,
                                                                 int count) const;
  // A round badge of liquid, `units` across.
  engine::SpritePtr LiquidDrop(float units) const;
  // The gauge's target marker: a pointer over a line, in ink.
  engine::SpritePtr Marker(engine::Vec2 units) const;
  // A tall strip from `top` to `bottom`, to stretch over a background.
  engine::SpritePtr Gradient(engine::Color top, engine::Color bottom) const;

 private:
  int Pixels(float units) const;
  // A canvas for the glass's frame, `height` units tall.
  PixelCanvas GlassCanvas(float height) const;
  engine::SpritePtr ToSprite(const PixelCanvas& canvas, const char* name) const;

  float m_PixelsPerUnit;
};

}  // namespace quorvin::mox::scene
