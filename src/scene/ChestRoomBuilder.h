#pragma once

#include "engine/core/fwd.h"
#include "scene/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// Builds the chest room at the 1080 x 1920 reference: title, the best-reward preview, the three
// keys, a grid of nine chests and the offers below it. The coin table comes from the catalog.
class ChestRoomBuilder final {
 public:
  static constexpr int SORTING_ORDER = 6;
  static constexpr int CHEST_COUNT = 9;

  static ui::Canvas_ChestRoom& Build(engine::Transform& uiRoot, const UiKit& kit);
};

}  // namespace quorvin::mox::scene
