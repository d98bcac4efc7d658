#pragma once

#include "engine/core/fwd.h"
#include "gameplay/fwd.h"
#include "scene/fwd.h"
// The counter the cup stands on, with the conveyor belt along its top (6 wide, scrolling), and the
// two set dressings: a plant and a jar standing on the belt's ends in normal levels, the belt's
// rollers in boss levels.

namespace quorvin::mox::scene {

class ConveyorBuilder final {
 public:
  static Conveyor& Build(engine::Scene& scene, const ScenePictures& pictures, Cup& cup);
};

}  // namespace quorvin::mox::scene
