#pragma once

#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"
#include "scene/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// The lose screen and what the scene wires to it: the picture that shows the UI cup camera's
// texture (the screen's m_InGameCup and m_OriginalThumbnail are the scene's to set too).
struct LoseScreen {
  ui::Canvas_Lose* screen = nullptr;
  engine::ui::RawImage* cupPicture = nullptr;
};

// Builds the lose screen at the 1080 x 1920 reference: the title, the poured cup beside the target
// drink, the gauges in two columns, the match and the ways on, clear of the bottom ad strip.
class LoseScreenBuilder final {
 public:
  static constexpr int SORTING_ORDER = 20;

  static LoseScreen Build(engine::Transform& uiRoot, const UiKit& kit);
};

}  // namespace quorvin::mox::scene
