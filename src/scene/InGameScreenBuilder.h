#pragma once

#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"
#include "scene/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// The in-game screen and the buttons the rest of the scene needs to reach.
struct InGameScreen {
  ui::Canvas_InGame* screen = nullptr;
  ui::ValidationPresenter* validation = nullptr;  // the rank badge, the thumbnail's mark and moves
  engine::ui::RectTransform* trashButton = nullptr;
  engine::ui::RectTransform* validationButton = nullptr;
  ui::MoneyWidget* coins = nullptr;
  ui::ChestKeysWidget* keys = nullptr;
  // Shows the UI cup camera's picture, all but invisibly: a camera's picture is drawn only while a
  // screen shows it, and the result screens need it to hold the cup as it was when play ended.
  engine::ui::RawImage* cupFilm = nullptr;
};

// Builds the play HUD at the 1080 x 1920 reference, inside the safe area and above the banner.
// The target drink sits top right, where the cup's scan moves it inwards. The HUD leaves the
// counter (UI units from the screen's centre, at the reference): x from -270 to 240 below the
// level banner (y under 790), the full width between y = 360 and -226, and x from -340 to 180
// down to y = -426.
class InGameScreenBuilder final {
 public:
  static constexpr int SORTING_ORDER = 0;

  static InGameScreen Build(engine::Transform& uiRoot, const UiKit& kit);
};

}  // namespace quorvin::mox::scene
