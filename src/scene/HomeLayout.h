#pragma once
// Where the home screen's pieces stand: UI units of the 1080 x 1920 reference, in the safe area.
#include "scene/RectDef.h"
#include "scene/UiKit.h"

namespace quorvin::mox::scene {

struct HomeLayout final {
  static constexpr RectDef TITLE{.size = {1000, 340}, .position = {0, -300}, .anchor = Anchor::TOP};
  static constexpr float TITLE_SIZE = 260;
  // The drink's glass, its lid above it.
  static constexpr float GLASS_HEIGHT = 500;
  static constexpr engine::Vec2 DRINK{0, 90};
  // The shadow under the glass and the lid on it, in the pictures' own units (scaled with the glass).
  static constexpr float SHADOW_HEIGHT = 60;
  static constexpr float SHADOW_WIDTH = 1.1f;  // of the glass's width
  static constexpr float SHADOW_Y = 6;         // above the glass's foot
  static constexpr float LID_HEIGHT = 160;
  static constexpr float LID_Y = 28;  // the lid's foot (its y 150) meets the cup's y 42
  static constexpr RectDef START{.size = {600, 190}, .position = {0, 560}, .anchor = Anchor::BOTTOM};
  // In the start button's face.
  static constexpr float PLAY_ICON_SIZE = 110;
  static constexpr engine::Vec2 PLAY_ICON{-150, 0};
  static constexpr RectDef START_TEXT{.size = {360, 150}, .position = {60, 0}};
  static constexpr float START_TEXT_SIZE = UiKit::BUTTON_TEXT_SIZE;
  // Where the soda bubbles rise from on the start button's face, clear of its icon and text.
  static constexpr engine::Vec2 BUBBLE_SLOTS[] = {{-248, -58}, {-230, 8}, {252, -50}};
  static constexpr float BUBBLE_SIZE = 44;
  // Where the publisher lays its native ad out, above the banner.
  // The candy dots on the background, from the screen's centre.
  static constexpr RectDef DOTS[] = {
      {.size = {90, 90}, .position = {-400, 780}},    {.size = {60, 60}, .position = {380, 660}},
      {.size = {46, 46}, .position = {-330, 330}},    {.size = {110, 110}, .position = {420, 250}},
      {.size = {70, 70}, .position = {-440, -180}},   {.size = {50, 50}, .position = {360, -330}},
      {.size = {120, 120}, .position = {-250, -820}}, {.size = {80, 80}, .position = {430, -760}}};
  static constexpr RectDef NATIVE_AD{
      .size = {960, 240}, .position = {0, UiKit::BANNER_HEIGHT + 20 + 120}, .anchor = Anchor::BOTTOM};
};

}  // namespace quorvin::mox::scene
