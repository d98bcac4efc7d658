#pragma once

#include "engine/core/fwd.h"
#include "scene/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// Builds the star-level announcement at the 1080 x 1920 reference: a violet banner, the star
// with the level's number on the night sky, and the start button.
class StarLevelPresentationBuilder final {
 public:
  static constexpr int SORTING_ORDER = 5;

  static ui::Canvas_StarLevelPresentation& Build(engine::Transform& uiRoot, const UiKit& kit);
};

}  // namespace quorvin::mox::scene
