#pragma once
// The coin and key bubbles: a canvas of their own over the play scene (so the UI's touches reach
// them and their reward can fly to the counters), the manager, and the bubble's template. Sizes in UI
// units of the 1080 x 1920 reference; the bubbles cross the view between the cup and the dispenser.
#include "engine/core/Prefab.h"
#include "engine/core/fwd.h"
#include "gameplay/fwd.h"
#include "scene/fwd.h"

namespace quorvin::mox::scene {

class PowerupBuilder final {
 public:
  // Above the play scene and the in-game screen, below the menus that open over them.
  static constexpr int CANVAS_SORTING_ORDER = 5;

  static PowerupManager& Build(engine::Scene& scene, const ScenePictures& pictures);
  // A bubble with its contents picture and its pointing arrow.
  static engine::Prefab BubbleTemplate(const ScenePictures& pictures);
};

}  // namespace quorvin::mox::scene
