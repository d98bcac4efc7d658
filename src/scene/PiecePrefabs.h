#pragma once
// The object templates of the pieces, one per kind of ingredient, under the names the content's
// InGameTemplate uses. Sizes in world units; the cup is 2 wide.
//   FluidPiece    small round drop, tagged "Fluid"
//   ToppingPiece  round, tagged "UncollidedSolid" until it touches fluid
//   JellyPiece    soft rounded square, tagged "UncollidedSolid" until it touches fluid
//   IceCubePiece  translucent rounded cube, lighter than the fluid, so it floats
#include "gameplay/FluidDispenser.h"

namespace quorvin::mox::scene {

class PiecePrefabs final {
 public:
  static constexpr float FLUID_RADIUS = 0.05f;

  static PieceTemplates Build();
};

}  // namespace quorvin::mox::scene
