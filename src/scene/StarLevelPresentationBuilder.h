#pragma once

namespace engine {
class Transform;
}
namespace quorvin::mox::ui {
class Canvas_StarLevelPresentation;
}

namespace quorvin::mox::scene {

class UiKit;

// Builds the star-level announcement at the 1080 x 1920 reference: a violet banner, the star
// with the level's number on the night sky, and the start button.
class StarLevelPresentationBuilder final {
 public:
  static constexpr int SORTING_ORDER = 5;

  static ui::Canvas_StarLevelPresentation& Build(engine::Transform& uiRoot, const UiKit& kit);
};

}  // namespace quorvin::mox::scene
