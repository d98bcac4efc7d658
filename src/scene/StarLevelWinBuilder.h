#pragma once

#include "engine/core/fwd.h"
#include "scene/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// Builds the star-level win screen at the 1080 x 1920 reference: on the night sky, a panel with
// the three star slots of the current group and the reward chest, and the OK button.
class StarLevelWinBuilder final {
 public:
  static constexpr int SORTING_ORDER = 4;
  static constexpr int STAR_VALUE = 500;

  static ui::Canvas_StarLevelWin& Build(engine::Transform& uiRoot, const UiKit& kit);
};

}  // namespace quorvin::mox::scene
