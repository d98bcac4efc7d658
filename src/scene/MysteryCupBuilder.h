#pragma once

#include "engine/core/fwd.h"
#include "scene/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// Builds the mystery cup at the 1080 x 1920 reference, over the win screen: a violet dimmer,
// the title and two panels side by side in time (the skin won, then the bonus skin's offer).
class MysteryCupBuilder final {
 public:
  static constexpr int SORTING_ORDER = 30;  // over the win screen

  static ui::Canvas_MysteryCup& Build(engine::Transform& uiRoot, const UiKit& kit);
};

}  // namespace quorvin::mox::scene
