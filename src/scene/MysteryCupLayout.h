#pragma once
// Where the mystery cup's pieces stand: UI units of the 1080 x 1920 reference, in the safe area.
#include "engine/core/Math.h"
#include "scene/RectDef.h"
#include "scene/UiKit.h"

namespace quorvin::mox::scene {

struct MysteryCupLayout final {
  // Both panels lie in one place in the content, which pops in; the title rides above them.
  static constexpr engine::Vec2 PANEL_SIZE{900, 1040};
  static constexpr RectDef CONTENT{.size = {PANEL_SIZE.x, PANEL_SIZE.y + 300}, .position = {0, 40}};
  // The title on its ribbon, which hides what the screen beneath shows in its place.
  static constexpr RectDef TITLE{.size = {920, 170}, .position = {0, PANEL_SIZE.y / 2 + 110}};
  static constexpr float TITLE_RADIUS = 68;
  static constexpr RectDef TITLE_TEXT{.size = {880, 150}};
  static constexpr RectDef PANEL{.size = PANEL_SIZE, .position = {0, -40}};

  // In a panel: the badge in its corner, the caption beside it, the skin on its halo.
  static constexpr float BADGE_SIZE = 120;
  static constexpr engine::Vec2 BADGE{-PANEL_SIZE.x / 2 + 90, PANEL_SIZE.y / 2 - 90};
  static constexpr RectDef CAPTION{.size = {660, 160}, .position = {60, PANEL_SIZE.y / 2 - 110}};
  static constexpr float CAPTION_SIZE = UiKit::BUTTON_TEXT_SIZE;
  static constexpr RectDef HALO{.size = {520, 520}, .position = {0, 110}};
  static constexpr float SKIN_SIZE = 440;
  static constexpr engine::Vec2 SKIN = HALO.position;

  // The first panel's acknowledgement; the second's offer for a video, and its decline below.
  static constexpr RectDef GREAT{.size = {520, 170}, .position = {0, -PANEL_SIZE.y / 2 + 150}};
  static constexpr RectDef BONUS{.size = {520, 170}, .position = {0, -PANEL_SIZE.y / 2 + 230}};
  static constexpr RectDef NO_THANKS{.size = {380, 90}, .position = {0, -PANEL_SIZE.y / 2 + 80}};
};

}  // namespace quorvin::mox::scene
