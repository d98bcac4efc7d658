#pragma once
// Where the play scene's objects stand, in world units. The cup is 2 wide and 2.4 tall (its skins
// are drawn 300 x 360, 150 picture units to a world unit); a main camera of orthographic size 6 at
// the origin frames the dispenser, the cup and the counter between the in-game screen's top banner
// and its buttons.
#include "engine/core/Math.h"

namespace quorvin::mox::scene {

struct SceneLayout final {
  static constexpr float PICTURE_UNITS_PER_WORLD_UNIT = 150;
  static constexpr float COUNTER_TOP = -1.2f;                                         // where the cup's bottom stands
  static constexpr float CUP_HALF_HEIGHT_BELOW = 170 / PICTURE_UNITS_PER_WORLD_UNIT;  // centre to glass bottom
  static constexpr engine::Vec3 CUP{0, COUNTER_TOP + CUP_HALF_HEIGHT_BELOW, 0};
  static constexpr engine::Vec3 DISPENSER{0, 3.8f, 0};  // its nozzle pours from 0.8 below
};

}  // namespace quorvin::mox::scene
