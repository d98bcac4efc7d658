#pragma once

namespace engine {
class Transform;
}
namespace quorvin::mox::ui {
class ErrorDisplayer;
}

namespace quorvin::mox::scene {

// Builds the floating notice on a canvas of its own above the screens; it takes no touch.
class NoticeBuilder final {
 public:
  static constexpr int SORTING_ORDER = 50;

  static ui::ErrorDisplayer& Build(engine::Transform& uiRoot);
};

}  // namespace quorvin::mox::scene
