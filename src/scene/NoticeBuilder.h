#pragma once

#include "engine/core/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// Builds the floating notice on a canvas of its own above the screens; it takes no touch.
class NoticeBuilder final {
 public:
  static constexpr int SORTING_ORDER = 50;

  static ui::ErrorDisplayer& Build(engine::Transform& uiRoot);
};

}  // namespace quorvin::mox::scene
