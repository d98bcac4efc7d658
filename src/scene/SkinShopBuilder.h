#pragma once

namespace engine {
class Transform;
}
namespace engine::ui {
class RectTransform;
}
namespace quorvin::mox::ui {
class Canvas_SkinMenu;
}

namespace quorvin::mox::scene {

class UiKit;

// The shop and what the shop tutorial points at: the cheap roulette's unlock button (whose price
// decides whether the tutorial is due) and the close button, each with an arrow anchor above it.
struct SkinShop {
  ui::Canvas_SkinMenu* screen = nullptr;
  engine::ui::RectTransform* unlockRandom = nullptr;
  engine::ui::RectTransform* unlockRandomAnchor = nullptr;
  engine::ui::RectTransform* closeShop = nullptr;
  engine::ui::RectTransform* closeShopAnchor = nullptr;
};

// Builds the skin shop at the 1080 x 1920 reference: a panel over the café background with the
// title, the close button, the page roll (one page of up to nine tiles per unlock method, each
// with its instructions and, on the roulette pages, the unlock button) and the page dots. The
// panel keeps the bottom native ad's strip free.
class SkinShopBuilder final {
 public:
  static constexpr int SORTING_ORDER = 20;

  static SkinShop Build(engine::Transform& uiRoot, const UiKit& kit);
};

}  // namespace quorvin::mox::scene
