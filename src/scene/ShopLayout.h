#pragma once
// Where the skin shop's pieces stand: UI units of the 1080 x 1920 reference, in the safe area.
#include "engine/core/Math.h"
#include "scene/RectDef.h"
#include "scene/UiKit.h"

namespace quorvin::mox::scene {

struct ShopLayout final {
  // The panel is centred in the room the safe area leaves above the bottom native ad's strip (170)
  // and a gap.
  static constexpr float ROOM_BOTTOM = 190;
  static constexpr float ROOM_TOP = 20;
  static constexpr RectDef PANEL{.size = {1000, 1600}};
  static constexpr float PANEL_RADIUS = 48;

  // In the panel: the title, the close button in its top right corner, the page roll, the dots.
  static constexpr RectDef TITLE{.size = {700, 130}, .position = {0, -95}, .anchor = Anchor::TOP};
  static constexpr float TITLE_OUTLINE = 6;
  static constexpr RectDef CLOSE{.size = {120, 120}, .position = {-90, -95}, .anchor = Anchor::TOP_RIGHT};
  static constexpr float CLOSE_RADIUS = 48;
  static constexpr float CLOSE_ICON_SIZE = 72;
  static constexpr engine::Vec2 PAGE_SIZE{PANEL.size.x, 1260};
  static constexpr RectDef PAGE_ROLL{.size = PAGE_SIZE, .position = {0, -(190 + PAGE_SIZE.y / 2)}, .anchor = Anchor::TOP};
  // The roll's content holds the pages side by side from its left edge.
  static constexpr RectDef Content(int pages) {
    const float width = PAGE_SIZE.x * static_cast<float>(pages);
    return {.size = {width, PAGE_SIZE.y}, .position = {width / 2, 0}, .anchor = {0, 0.5f}};
  }
  static constexpr RectDef Page(int index) {
    return {.size = PAGE_SIZE, .position = {(static_cast<float>(index) + 0.5f) * PAGE_SIZE.x, 0}, .anchor = {0, 0.5f}};
  }
  static constexpr float DOT = 28;
  static constexpr RectDef Dots(int pages) {
    return {.size = {static_cast<float>(pages) * DOT * 2, DOT}, .position = {0, 70}, .anchor = Anchor::BOTTOM};
  }
  static constexpr RectDef Dot(int index, int pages) {
    return {.size = {DOT, DOT}, .position = {(static_cast<float>(index) - static_cast<float>(pages - 1) / 2) * DOT * 2, 0}};
  }

  // In a page: the grid of nine tiles, three by three, then the instructions under it.
  static constexpr float TILE = 270;
  static constexpr float TILE_SPACING = 30;
  static constexpr float GRID_SIDE = 3 * TILE + 2 * TILE_SPACING;
  static constexpr float GRID_TOP = 20;
  static constexpr RectDef GRID{
      .size = {GRID_SIDE, GRID_SIDE}, .position = {0, -(GRID_TOP + GRID_SIDE / 2)}, .anchor = Anchor::TOP};
  static constexpr RectDef Tile(int index) {
    const float column = static_cast<float>(index % 3 - 1), row = static_cast<float>(index / 3 - 1);
    return {.size = {TILE, TILE}, .position = {column * (TILE + TILE_SPACING), -row * (TILE + TILE_SPACING)}};
  }
  // In a tile: the frame's width, the corners, the skin's picture and the lock in the bottom right.
  static constexpr float TILE_BORDER = 10;
  static constexpr float TILE_RADIUS = 52;
  static constexpr float TILE_FACE_RADIUS = TILE_RADIUS - 8;
  static constexpr float TILE_PRESS_SCALE = 0.06f;
  static constexpr float PICTURE = 190;
  static constexpr RectDef PICTURE_BOX{.size = {PICTURE, PICTURE}};
  static constexpr RectDef LOCK{.size = {76, 76}, .position = {TILE / 2 - 46, -(TILE / 2 - 46)}};
  static constexpr float LOCK_ICON_SIZE = 46;

  static constexpr RectDef INSTRUCTIONS{.size = {PAGE_SIZE.x, 330},
                                        .position = {0, -(GRID_TOP + GRID_SIDE + 90 + 75)},
                                        .anchor = Anchor::TOP};
  // In the instructions: the text, and the unlock button under it on the roulette pages; a text of
  // two lines keeps clear of the button.
  static constexpr RectDef INSTRUCTION_TEXT{.size = {940, 130}, .position = {0, 72}};
  static constexpr engine::Vec2 UNLOCK_SIZE{600, 170};
  static constexpr RectDef UNLOCK{.size = UNLOCK_SIZE, .position = {0, -95}};

  // In the coin roulette's face, with the coins: the caption over the price.
  static constexpr RectDef CAPTION{.size = {540, 60}, .position = {0, 40}};
  static constexpr float CAPTION_SIZE = UiKit::BODY_SIZE;
  static constexpr float COIN_ICON_SIZE = 64;
  static constexpr engine::Vec2 COIN_ICON{-70, -30};
  static constexpr RectDef COST{.size = {240, 80}, .position = {50, -30}};
  // Without them, or on the video page: the video's icon beside the caption.
  static constexpr float VIDEO_ICON_SIZE = 80;
  static constexpr float AD_VIDEO_ICON_SIZE = 84;
  static constexpr engine::Vec2 VIDEO_ICON{-200, 0};
  static constexpr RectDef FREE_COINS{.size = {400, 120}, .position = {50, 0}};
  static constexpr RectDef UNLOCK_AD{.size = {400, 130}, .position = {50, 0}};
  static constexpr float VIDEO_CAPTION_SIZE = UiKit::BODY_SIZE;
  static constexpr float FACE_OUTLINE = 4;
  // The badge that says a roulette is affordable, on the button's top right corner.
  static constexpr RectDef NEW_BADGE{.size = {180, 60}, .position = {UNLOCK_SIZE.x / 2 - 40, UNLOCK_SIZE.y / 2}};
  static constexpr float NEW_TEXT_SIZE = UiKit::SMALL_SIZE;
};

}  // namespace quorvin::mox::scene
