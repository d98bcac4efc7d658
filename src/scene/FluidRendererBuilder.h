#pragma once
// The liquid inside the cup: a fluid renderer on the cup, held in by the glass's inner wall, drawing
// the fluid pieces of the dispenser's piece parent and of the cup's holder. Its look is tuned to the
// fluid pieces' size (PiecePrefabs).
#include "engine/core/fwd.h"
#include "gameplay/FluidSurface.h"
#include "gameplay/fwd.h"

namespace quorvin::mox::scene {

class FluidRendererBuilder final {
 public:
  // Over every piece (orders 0 to 2): the solids that sank in the drink show through it.
  static constexpr int SORTING_ORDER = 3;

  static FluidRenderer& Build(engine::Scene& scene, Cup& cup, const FluidDispenser& dispenser);
  // The liquid's look for the game's fluid pieces.
  static FluidSurfaceDef Surface();
};

}  // namespace quorvin::mox::scene
