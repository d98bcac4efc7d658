#pragma once
// Where the win screen's pieces stand: UI units of the 1080 x 1920 reference, in the safe area.
#include "scene/CounterBuilder.h"
#include "scene/RectDef.h"

namespace quorvin::mox::scene {

struct WinLayout final {
  // The counter the coins fly to, where the in-game screen has its own row.
  static constexpr RectDef COINS{.size = CounterBuilder::COINS_SIZE,
                                 .position = {40 + CounterBuilder::COINS_SIZE.x / 2, -95},
                                 .anchor = Anchor::TOP_LEFT};
  static constexpr RectDef HEADER{.size = {860, 210}, .position = {0, -300}, .anchor = Anchor::TOP};
  // In the header.
  static constexpr RectDef LEVEL_TEXT{.size = {700, 64}, .position = {0, 58}};
  static constexpr RectDef LEVEL_CLEAR{.size = {820, 120}, .position = {0, -24}};
  // Where the cup picture ends, and at what scale.
  static constexpr engine::Vec2 CUP_TARGET{0, 140};  // its lid clear of the nozzle above
  static constexpr float CUP_TARGET_SCALE = 1.15f;
  static constexpr RectDef RANK{.size = {900, 100}, .position = {0, -150}};
  static constexpr RectDef COIN_GAIN{.size = {700, 100}, .position = {0, -245}};
  static constexpr RectDef STAR_LEVEL_WIDGET{.size = {820, 150}, .position = {0, -390}};
  static constexpr float BAR_WIDTH = 640;
  // The way forward (next level, star level or chest room, one at a time) beside the rewarded offer.
  // Without the offer, the way forward and what goes with it stand in the middle.
  static constexpr RectDef FORWARD{.size = {460, 170}, .position = {240, -560}};
  static constexpr RectDef REWARDED{.size = {440, 150}, .position = {-250, -560}};
  static constexpr RectDef NO_NEED{.size = {380, 110}, .position = {240, -715}};
};

}  // namespace quorvin::mox::scene
