#pragma once
// Where the star levels' two screens stand, the presentation and the win: UI units of the
// 1080 x 1920 reference, in the safe area.
#include "engine/core/Math.h"
#include "scene/RectDef.h"
#include "scene/UiKit.h"

namespace quorvin::mox::scene {

struct StarLevelPresentationLayout final {
  static constexpr RectDef HEADER{.size = {760, 180}, .position = {0, 600}};
  static constexpr float HEADER_RADIUS = HEADER.size.y * 0.4f;
  static constexpr RectDef HEADER_TEXT{.size = {HEADER.size.x - 60, HEADER.size.y}};

  // The star with the level's number on it, its glow behind, the description under it.
  static constexpr float STAR_SIZE = 600;
  static constexpr RectDef STAR{.size = {STAR_SIZE, STAR_SIZE + 200}, .position = {0, 40}};
  static constexpr engine::Vec2 ARTWORK{0, 80};
  static constexpr RectDef GLOW{.size = {STAR_SIZE * 0.92f, STAR_SIZE * 0.92f}, .position = ARTWORK};
  // In the star's picture.
  static constexpr RectDef LEVEL_INDEX{.size = {320, 230}, .position = {0, -24}};
  static constexpr float LEVEL_INDEX_SIZE = 170;
  static constexpr RectDef DESCRIPTION{.size = {900, 140}, .position = {0, -330}};

  static constexpr RectDef START{.size = {560, 180}, .position = {0, -600}};
};

struct StarLevelWinLayout final {
  static constexpr RectDef PANEL{.size = {1000, 780}, .position = {0, 60}};
  // On the panel's top edge.
  static constexpr RectDef BANNER{.size = {720, 160}, .position = {0, PANEL.size.y / 2}};
  static constexpr float BANNER_RADIUS = 64;
  static constexpr RectDef BANNER_TEXT{.size = {680, 150}};
  static constexpr float BANNER_TEXT_SIZE = UiKit::BUTTON_TEXT_SIZE;

  // Three star slots and the chest's in a row on a track, in the panel.
  static constexpr float SLOT_PITCH = 232;
  static constexpr float CIRCLE = 164;
  static constexpr float RING = CIRCLE + 26;
  static constexpr RectDef PROGRESSION{.size = {4 * SLOT_PITCH, 360}, .position = {0, 30}};
  static constexpr RectDef TRACK{.size = {3 * SLOT_PITCH, 22}, .position = {0, 60}};
  // In a slot, from its centre: the ring and its disc, the star or chest on them, the star's
  // number and pay below, the tick beside.
  static constexpr engine::Vec2 SLOT_SIZE{SLOT_PITCH, PROGRESSION.size.y};
  static constexpr engine::Vec2 CIRCLE_AT{0, 60};
  static constexpr float STAR_SIZE = 112;
  static constexpr engine::Vec2 STAR{0, 64};
  static constexpr RectDef NUMBER{.size = {200, 80}, .position = {0, -70}};
  static constexpr float NUMBER_SIZE = 64;
  static constexpr RectDef PAY{.size = {200, 60}, .position = {0, -140}};
  // In the pay's row.
  static constexpr float PAY_COIN_SIZE = 50;
  static constexpr engine::Vec2 PAY_COIN{-48, 0};
  static constexpr RectDef PAY_VALUE{.size = {120, 60}, .position = {26, 0}};
  static constexpr float PAY_VALUE_SIZE = UiKit::SMALL_SIZE + 4;
  static constexpr float CHECK_SIZE = 76;
  static constexpr engine::Vec2 CHECK{62, 2};
  static constexpr float CHEST_SIZE = 136;
  static constexpr engine::Vec2 CHEST{0, 56};
  // What rises from the opened chest: a skin on a round badge.
  static constexpr RectDef REWARD{.size = {150, 150}, .position = {0, 70}};
  static constexpr float REWARD_SKIN_SIZE = 120;

  static constexpr RectDef CHEST_HINT{.size = {860, 140}, .position = {0, -260}};
  static constexpr RectDef OK{.size = {440, 170}, .position = {0, -560}};
};

}  // namespace quorvin::mox::scene
