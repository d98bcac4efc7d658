#pragma once
// Where the chest room's pieces stand: UI units of the 1080 x 1920 reference, in the safe area.
#include "engine/core/Math.h"
#include "scene/RectDef.h"
#include "scene/UiKit.h"

namespace quorvin::mox::scene {

struct ChestRoomLayout final {
  static constexpr RectDef TITLE{.size = {780, 140}, .position = {0, -110}, .anchor = Anchor::TOP};
  static constexpr float TITLE_RADIUS = 56;
  // In the title's pill.
  static constexpr RectDef TITLE_TEXT{.size = {740, 130}};
  static constexpr float TITLE_SIZE = UiKit::TITLE_SIZE;

  // The column below the title spreads over the safe area's height: on taller screens its pieces
  // stand further apart, and no band of the screen stays empty.
  // The best reward, its caption riding on its top edge: low enough that the caption clears the
  // title's slab and shadow on the shortest screens.
  static constexpr RectDef PREVIEW = SpreadVertically({440, 260}, 565);
  static constexpr float PREVIEW_RADIUS = 48;
  static constexpr RectDef CAPTION{.size = {300, 70}, .position = {0, PREVIEW.size.y / 2}};
  static constexpr float CAPTION_RADIUS = 28;
  static constexpr RectDef CAPTION_TEXT{.size = {290, 70}};
  static constexpr float CAPTION_SIZE = 36;
  static constexpr float PRIZE_SIZE = 190;
  static constexpr engine::Vec2 PRIZE{0, -12};
  static constexpr float CHECK_SIZE = 96;
  static constexpr engine::Vec2 CHECK{PREVIEW.size.x / 2 - 30, -PREVIEW.size.y / 2 + 30};

  // Three rows of three chests.
  static constexpr int COLUMNS = 3;
  static constexpr engine::Vec2 CELL{280, 250};
  static constexpr float CELL_SPACING = 24;
  static constexpr RectDef GRID = SpreadVertically({3 * CELL.x + 2 * CELL_SPACING, 3 * CELL.y + 2 * CELL_SPACING}, 11);
  // In a chest's cell: the closed chest, or the open one with its coins (piles over an amount) or a prize.
  static constexpr float CELL_RADIUS = 44;
  static constexpr float CLOSED_SIZE = 210;
  static constexpr engine::Vec2 CLOSED{0, -6};
  static constexpr float OPEN_SIZE = 180;
  static constexpr engine::Vec2 OPEN{0, -26};
  static constexpr RectDef PILES{.size = {200, 90}, .position = {0, 44}};
  static constexpr float PILE_SIZE = 74;
  static constexpr engine::Vec2 PILE_AT[3] = {{0, 0}, {-44, -8}, {44, -8}};
  static constexpr RectDef AMOUNT{.size = {180, 60}, .position = {0, -90}};
  static constexpr float AMOUNT_RADIUS = 24;
  static constexpr float AMOUNT_SIZE = 48;
  static constexpr float SKIN_SIZE = 160;
  static constexpr engine::Vec2 SKIN{0, 30};

  // Under the chests, by turns: the three keys in a row on their panel while chests are to open,
  // then the offers: another batch of keys for a video, or the way on, with the quiet decline below.
  static constexpr float OFFER_Y = -493;
  static constexpr RectDef KEYS = SpreadVertically({420, 120}, OFFER_Y);
  static constexpr float KEYS_RADIUS = 60;
  static constexpr engine::Vec2 KEY_SLOT_SIZE{110, 110};
  static constexpr float KEY_PITCH = 130;
  static constexpr float KEY_SIZE = 96;
  static constexpr RectDef WATCH_AD = SpreadVertically({560, 160}, OFFER_Y);
  static constexpr RectDef NEXT = SpreadVertically({500, 160}, OFFER_Y);
  static constexpr RectDef NO_THANKS = SpreadVertically({380, 90}, OFFER_Y - 145);
  // The best-reward pictures of the skins, as tall as the coin prize's.
  static constexpr float SKIN_PICTURE_SIZE = PRIZE_SIZE;
};

}  // namespace quorvin::mox::scene
