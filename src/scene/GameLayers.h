#pragma once

#include "engine/physics/fwd.h"
// The play scene's named layers and which of them never touch, and its sorting layers.
//   Cup                  the glass, its obstacles and the holder's trigger
//   Ingredients          pieces: fluid, fresh solids, ice cubes
//   ToppingsNoCollision  solids that have touched fluid: they sink through it
//   Destroyer            the zones around the play area
//   CupShadow            the cup's shadow on the counter: the main camera leaves it out with the cup

namespace quorvin::mox::scene {

class GameLayers final {
 public:
  static constexpr int CUP = 8;
  static constexpr int INGREDIENTS = 9;
  static constexpr int TOPPINGS_NO_COLLISION = 10;
  static constexpr int DESTROYER = 11;
  static constexpr int CUP_SHADOW = 12;

  // Names the layers and the sorting layers, and sets the physics' collision matrix.
  static void Apply(engine::Physics2D& physics);
};

}  // namespace quorvin::mox::scene
