#pragma once

namespace engine {
class Transform;
}
namespace quorvin::mox::ui {
class Canvas_Rate;
}

namespace quorvin::mox::scene {

class UiKit;

// Builds the rating overlay at the 1080 x 1920 reference: a dimmed backdrop and a dialog with a
// heart, a question and two answers. Drawn above the result screens.
class RateScreenBuilder final {
 public:
  static constexpr int SORTING_ORDER = 40;

  static ui::Canvas_Rate& Build(engine::Transform& uiRoot, const UiKit& kit);
};

}  // namespace quorvin::mox::scene
