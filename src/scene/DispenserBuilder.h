#pragma once

#include "engine/core/fwd.h"
#include "gameplay/fwd.h"
#include "scene/fwd.h"
// The dispenser above the cup, its nozzle 0.8 below its centre, where the pieces start, and the
// "Ingredients" object that parents every piece.

namespace quorvin::mox::scene {

class DispenserBuilder final {
 public:
  static FluidDispenser& Build(engine::Scene& scene, const ScenePictures& pictures, Cup& cup);
};

}  // namespace quorvin::mox::scene
