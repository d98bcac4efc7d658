#pragma once

#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox::scene {

// The black over every screen that the screen flow fades in and out; transparent and off at rest.
class BlackFadeBuilder final {
 public:
  static constexpr int SORTING_ORDER = 1000;

  static engine::ui::Image& Build(engine::Transform& uiRoot);
};

}  // namespace quorvin::mox::scene
