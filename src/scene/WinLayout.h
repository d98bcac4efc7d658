#pragma once
// Where the win screen's pieces stand: UI units of the 1080 x 1920 reference, in the safe area.
#include "scene/CounterBuilder.h"
#include "scene/RectDef.h"
#include "scene/UiKit.h"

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
  // The mystery cup's progress, in the header in place of the level's texts: the cup on the left,
  // the caption over the track, the fill inside the track and the percentage over the fill.
  static constexpr float MYSTERY_CUP_ICON_SIZE = 160;
  static constexpr engine::Vec2 MYSTERY_CUP_ICON{-330, 6};
  static constexpr RectDef MYSTERY_CUP_CAPTION{.size = {560, 70}, .position = {80, 50}};
  static constexpr float MYSTERY_CUP_CAPTION_SIZE = UiKit::BODY_SIZE + 4;
  static constexpr RectDef MYSTERY_CUP_TRACK{.size = {560, 64}, .position = {80, -36}};
  static constexpr engine::Vec2 MYSTERY_CUP_FILL{540, 44};
  static constexpr engine::Vec2 MYSTERY_CUP_PERCENT{540, 64};
  static constexpr float MYSTERY_CUP_PERCENT_SIZE = UiKit::SMALL_SIZE + 4;
  // Where the cup picture ends, and at what scale.
  static constexpr engine::Vec2 CUP_TARGET{0, 140};  // its lid clear of the nozzle above
  static constexpr float CUP_TARGET_SCALE = 1.15f;
  static constexpr RectDef RANK{.size = {900, 100}, .position = {0, -150}};
  static constexpr RectDef COIN_GAIN{.size = {700, 100}, .position = {0, -245}};
  static constexpr float RESULT_TEXT_SIZE = UiKit::TITLE_SIZE - 16;  // the rank's and the coins'
  static constexpr RectDef STAR_LEVEL_WIDGET{.size = {820, 150}, .position = {0, -390}};
  // In the star level widget: the bar, its circles spread along it from its left end and the star
  // at its right end.
  static constexpr float BAR_WIDTH = 640;
  static constexpr float BAR_HEIGHT = 26;
  static constexpr float CIRCLE_SIZE = 76;
  static constexpr float CHECK_SIZE = 46;
  static constexpr float STAR_CIRCLE_SIZE = 116;
  static constexpr float STAR_SIZE = 76;
  static constexpr engine::Vec2 STAR{0, 2};
  // The way forward (next level, star level or chest room, one at a time) beside the rewarded offer.
  // Without the offer, the way forward and what goes with it stand in the middle.
  static constexpr RectDef FORWARD{.size = {460, 170}, .position = {240, -560}};
  static constexpr RectDef REWARDED{.size = {440, 150}, .position = {-250, -560}};
  static constexpr RectDef NO_NEED{.size = {380, 110}, .position = {240, -715}};
  // The beams turning behind the star level button, from its centre.
  static constexpr engine::Vec2 RAYS_SIZE{10, 10};
  static constexpr engine::Vec2 BEAM_SIZE{40, 720};
};

}  // namespace quorvin::mox::scene
