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
  static constexpr RectDef START{.size = {600, 190}, .position = {0, 560}, .anchor = Anchor::BOTTOM};
  // In the start button's face. Between button and title size: the widest start texts (German,
  // Chinese) still fit on one line.
  static constexpr float PLAY_ICON_SIZE = 110;
  static constexpr engine::Vec2 PLAY_ICON{-150, 0};
  static constexpr RectDef START_TEXT{.size = {360, 150}, .position = {60, 0}};
  static constexpr float START_TEXT_SIZE = 76;
  // Where the publisher lays its native ad out, above the banner.
  static constexpr RectDef NATIVE_AD{
      .size = {960, 240}, .position = {0, UiKit::BANNER_HEIGHT + 20 + 120}, .anchor = Anchor::BOTTOM};
};

}  // namespace quorvin::mox::scene
