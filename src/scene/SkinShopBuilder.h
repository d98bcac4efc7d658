#pragma once

namespace engine {
class Transform;
}
namespace quorvin::mox::ui {
class Canvas_SkinMenu;
}

namespace quorvin::mox::scene {

class UiKit;

// Builds the skin shop at the 1080 x 1920 reference: a panel over the café background with the
// title, the close button, the page roll (one page of up to nine tiles per unlock method, each
// with its instructions and, on the roulette pages, the unlock button) and the page dots. The
// panel keeps the bottom native ad's strip free.
class SkinShopBuilder final {
 public:
  static constexpr int SORTING_ORDER = 20;

  static ui::Canvas_SkinMenu& Build(engine::Transform& uiRoot, const UiKit& kit);
};

}  // namespace quorvin::mox::scene
