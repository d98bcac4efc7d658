#pragma once

#include "engine/core/fwd.h"
#include "scene/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// Builds the settings panel at the 1080 x 1920 reference: a page that covers the screen, with the
// close button where the in-game screen has its gear, a card of the three switches, the
// publisher's channel buttons, the version line, and the feedback panel (built inactive).
class SettingsScreenBuilder final {
 public:
  static constexpr int SORTING_ORDER = 20;
  static constexpr const char* FEEDBACK_URL = "https://quorvin.example/mox/feedback";

  static ui::Canvas_SettingsMenu& Build(engine::Transform& uiRoot, const UiKit& kit);
};

}  // namespace quorvin::mox::scene
