#pragma once
#include <string>

#include "engine/core/fwd.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/fwd.h"
#include "scene/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// One ingredient's gauge, laid out by its parent's layout group (HEIGHT units tall, as wide as
// the group gives): the ingredient's badge, the bar with its marker, fill and difference segment,
// and the verdict at the bar's end. The verdict starts hidden.
class RecipeGaugeBuilder final {
 public:
  static constexpr float HEIGHT = 84;
  // How far the verdict's caption reaches below its gauge: rows that give verdicts leave at least
  // this much between them, and under the last.
  static constexpr float CAPTION_DROP = 4, CAPTION_HEIGHT = 48;
  static constexpr float CAPTION_BELOW = CAPTION_DROP + CAPTION_HEIGHT / 2;
  // Rows of gauges `rowSpacing` apart.
  static constexpr float ColumnHeight(int perColumn, float rowSpacing) {
    return static_cast<float>(perColumn) * HEIGHT + static_cast<float>(perColumn - 1) * rowSpacing;
  }

  static ui::LoseRecipeGauge& Build(engine::Transform& parent, std::string name, const UiKit& kit);
  // Two columns of `perColumn` gauges, `rowSpacing` apart, filling `panel`, which takes the layout
  // group returned.
  static engine::ui::HorizontalLayoutGroup& Columns(engine::ui::RectTransform& panel, int perColumn, float rowSpacing,
                                                    engine::ui::Padding padding, const UiKit& kit);
};

}  // namespace quorvin::mox::scene
