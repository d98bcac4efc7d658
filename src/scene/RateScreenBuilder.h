#pragma once

#include "engine/core/fwd.h"
#include "scene/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// Builds the rating overlay at the 1080 x 1920 reference: a dimmed backdrop and a dialog with a
// heart, a question and two answers. Drawn above the result screens.
class RateScreenBuilder final {
 public:
  static constexpr int SORTING_ORDER = 40;

  static ui::Canvas_Rate& Build(engine::Transform& uiRoot, const UiKit& kit);
};

}  // namespace quorvin::mox::scene
