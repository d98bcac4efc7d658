#pragma once

#include "engine/core/fwd.h"
#include "scene/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// The layer the flying coins and keys cross, above every screen but under the black fade, with
// the spawner and its two pictures.
class FlyOutBuilder final {
 public:
  static constexpr int SORTING_ORDER = 60;
  static constexpr float COIN_SIZE = 64;
  static constexpr float KEY_SIZE = 90;

  static ui::ImageSpawner& Build(engine::Transform& uiRoot, const UiKit& kit);
};

}  // namespace quorvin::mox::scene
