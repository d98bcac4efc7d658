#pragma once

#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"
#include "scene/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// The shop and what the shop tutorial points at: the cheap roulette's unlock button (whose price
// decides whether the tutorial is due) and the close button.
struct SkinShop {
  ui::Canvas_SkinMenu* screen = nullptr;
  engine::ui::RectTransform* unlockRandom = nullptr;
  engine::ui::RectTransform* closeShop = nullptr;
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
