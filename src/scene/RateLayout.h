#pragma once
// Where the rating dialog's pieces stand: UI units of the 1080 x 1920 reference, from the safe area's centre.
#include "engine/core/Math.h"
#include "scene/RectDef.h"
#include "scene/UiKit.h"

namespace quorvin::mox::scene {

struct RateLayout final {
  static constexpr engine::Vec2 DIALOG_SIZE{880, 720};
  static constexpr RectDef DIALOG{.size = DIALOG_SIZE};
  // In the dialog.
  static constexpr float HEART_SIZE = 170;
  static constexpr engine::Vec2 HEART{0, 220};
  static constexpr RectDef TITLE{.size = {DIALOG_SIZE.x - 80, 120}, .position = {0, 60}};
  static constexpr float TITLE_SIZE = UiKit::TITLE_SIZE;
  static constexpr RectDef MESSAGE{.size = {DIALOG_SIZE.x - 120, 130}, .position = {0, -70}};
  // Not now on the left, rate on the right.
  static constexpr engine::Vec2 ANSWER_SIZE{360, 140};
  static constexpr RectDef NOT_NOW{.size = ANSWER_SIZE, .position = {-200, -230}};
  static constexpr RectDef RATE{.size = ANSWER_SIZE, .position = {200, -230}};
};

}  // namespace quorvin::mox::scene
