#pragma once

#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"
#include "scene/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// Builds the tutorial manager with its mask (a darkening layer over the HUD with a soft round hole,
// drawn above the in-game screen and taking no touches), its arrow and hold caption, and the
// anchors on the in-game buttons the tutorials point at; the shop brings its own anchors.
class TutorialBuilder final {
 public:
  static constexpr int SORTING_ORDER = 4;
  enum class Side { Above, Left, Right };

  // Where the arrow stands to point at `target` from that side: down from above, right from the
  // left, left from the right, `gap` units off its edge (a negative gap sinks the anchor in).
  static engine::Transform& PointerAnchor(engine::ui::RectTransform& target, Side side, float gap);

  static ui::TutorialManager& Build(engine::Transform& uiRoot, const UiKit& kit, const InGameScreen& inGame,
                                    const SkinShop& shop);
};

}  // namespace quorvin::mox::scene
