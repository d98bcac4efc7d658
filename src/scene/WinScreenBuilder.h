#pragma once

#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"
#include "scene/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// The win screen and what the scene wires to it: the picture that shows the UI cup camera's
// texture (the screen's m_InGameCup is the scene's to set too) and its coin counter.
struct WinScreen {
  ui::Canvas_Win* screen = nullptr;
  engine::ui::RawImage* cupPicture = nullptr;
  ui::MoneyWidget* coins = nullptr;
};

// Builds the win screen at the 1080 x 1920 reference: the level-clear header (or the mystery-cup
// gauge), the finished cup, rank and coins, the star-level gauge, the rewarded offer and the way
// forward, all clear of the bottom ad strip.
class WinScreenBuilder final {
 public:
  static constexpr int SORTING_ORDER = 20;

  static WinScreen Build(engine::Transform& uiRoot, const UiKit& kit);
};

}  // namespace quorvin::mox::scene
