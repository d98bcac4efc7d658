#pragma once
// Where the play HUD's pieces stand: UI units of the 1080 x 1920 reference, in the safe area.
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"
#include "scene/CounterBuilder.h"
#include "scene/RecipeGaugeBuilder.h"
#include "scene/RectDef.h"
#include "scene/ThumbnailBuilder.h"
#include "scene/UiKit.h"

namespace quorvin::mox::scene {

struct InGameLayout final {
  static constexpr float MARGIN = 40;
  static constexpr float BOTTOM = UiKit::BANNER_HEIGHT + 30;  // the banner stays while a level is played
  static constexpr float TOP_BAR_Y = -(30 + 65);              // centre of the top bar's row, from the top edge

  // The top bar.
  static constexpr RectDef LEVEL_BANNER{.size = {500, 130}, .position = {0, TOP_BAR_Y}, .anchor = Anchor::TOP};
  static constexpr float LEVEL_TEXT_SIZE = UiKit::BUTTON_TEXT_SIZE;
  static constexpr RectDef BOSS_BANNER{.size = {540, 130}, .position = {0, TOP_BAR_Y}, .anchor = Anchor::TOP};
  // In the boss ribbon: the star, the caption and the level number, left to right.
  static constexpr float BOSS_STAR_SIZE = 80;
  static constexpr engine::Vec2 BOSS_STAR{-230, 4};
  static constexpr RectDef BOSS_CAPTION{.size = {346, 110}, .position = {-13, 0}};
  static constexpr float BOSS_CAPTION_SIZE = UiKit::BODY_SIZE;
  static constexpr RectDef BOSS_LEVEL_TEXT{.size = {104, 110}, .position = {214, 0}};
  static constexpr float BOSS_LEVEL_TEXT_SIZE = UiKit::BUTTON_TEXT_SIZE;
  static constexpr RectDef SETTINGS{
      .size = {130, 130}, .position = {MARGIN + 65, TOP_BAR_Y}, .anchor = Anchor::TOP_LEFT};
  static constexpr RectDef KEYS{.size = CounterBuilder::KEYS_SIZE,
                                .position = {-(MARGIN + CounterBuilder::KEYS_SIZE.x / 2), TOP_BAR_Y},
                                .anchor = Anchor::TOP_RIGHT};
  static constexpr float GEAR_SIZE = 84;
  // Under the settings button, below where the hint panel comes.
  static constexpr RectDef COINS{.size = CounterBuilder::COINS_SIZE,
                                 .position = {MARGIN + CounterBuilder::COINS_SIZE.x / 2, -272},
                                 .anchor = Anchor::TOP_LEFT};

  // The left column.
  static constexpr RectDef HINT_BUTTON{
      .size = {280, 120}, .position = {MARGIN + 140, -394}, .anchor = Anchor::TOP_LEFT};
  // In the hint button's face.
  static constexpr float HINT_ICON_SIZE = 78;
  static constexpr engine::Vec2 HINT_ICON{-84, 2};
  static constexpr RectDef HINT_TEXT{.size = {170, 100}, .position = {40, 0}};
  static constexpr float HINT_TEXT_SIZE = UiKit::BUTTON_TEXT_SIZE - 8;
  // The badge that says a video pays for the hint, on the face's top right corner.
  static constexpr RectDef HINT_VIDEO{.size = {60, 60}, .position = {HINT_BUTTON.size.x / 2 - 11, 52}};
  static constexpr float HINT_VIDEO_ICON_SIZE = 40;
  static constexpr RectDef SHOP{.size = {170, 170}, .position = {MARGIN + 85, -559}, .anchor = Anchor::TOP_LEFT};
  // In the shop button's face: its icon, the count of skins under it and the "new" badge.
  static constexpr float SHOP_ICON_SIZE = 100;
  static constexpr engine::Vec2 SHOP_ICON{0, 16};
  static constexpr RectDef SHOP_COUNT{.size = {124, 50}, .position = {0, -56}};
  static constexpr RectDef SHOP_NEW{.size = {190, 52}, .position = {70, 82}};
  static constexpr float SHOP_NEW_TEXT_SIZE = UiKit::SMALL_SIZE;

  // The dispenser buttons: two rows of three slots, above the banner.
  static constexpr engine::Vec2 SLOT_SIZE{300, 150};
  static constexpr float ROW_SPACING = 24;
  // In a slot's face: the window the liquid scrolls in, and the piece over it.
  static constexpr RectDef WINDOW{.size = {214, 100}, .position = {0, 2}};
  static constexpr float WINDOW_RADIUS = 44;
  static constexpr RectDef PIECE{.size = {104, 104}, .position = {0, 2}};
  // Where the tutorial's arrow points from, above the slot, and its caption's box.
  static constexpr RectDef ARROW_ANCHOR{.size = {10, 10}, .position = {0, SLOT_SIZE.y / 2 + 20}};
  static constexpr engine::Vec2 TUTORIAL_TEXT{SLOT_SIZE.x + 40, 130};
  static constexpr engine::Vec2 INGREDIENTS_SIZE{3 * SLOT_SIZE.x + 2 * ROW_SPACING,
                                                 2 * (SLOT_SIZE.y + UiKit::SLAB_DEPTH) + ROW_SPACING};
  static constexpr RectDef INGREDIENTS{
      .size = INGREDIENTS_SIZE, .position = {0, BOTTOM + INGREDIENTS_SIZE.y / 2}, .anchor = Anchor::BOTTOM};

  // Trash and validate, on either side of the counter, above the dispenser buttons.
  static constexpr float ACTIONS_Y = BOTTOM + INGREDIENTS_SIZE.y + 40 + 80;
  static constexpr RectDef TRASH{
      .size = {160, 160}, .position = {MARGIN + 80, ACTIONS_Y}, .anchor = Anchor::BOTTOM_LEFT};
  static constexpr float TRASH_ICON_SIZE = 104;
  // As wide as the counter leaves beside the cup, with the text a size smaller than other buttons'
  // so that "Servieren" fits.
  static constexpr RectDef VALIDATE{
      .size = {350, 160}, .position = {-(MARGIN + 175), ACTIONS_Y}, .anchor = Anchor::BOTTOM_RIGHT};
  // In the validate button's face.
  static constexpr float VALIDATE_ICON_SIZE = 80;
  static constexpr engine::Vec2 VALIDATE_ICON{-120, 0};
  static constexpr RectDef VALIDATE_TEXT{.size = {250, 120}, .position = {42, 0}};
  static constexpr float VALIDATE_TEXT_SIZE = UiKit::BUTTON_TEXT_SIZE - 12;

  // The target drink, and the tick or cross the scan stamps on it (from the card's centre). Small
  // and low enough that, moved 100 inwards and grown by 0.4 of its unit scale when served, it stays
  // under the machine and right of its nozzle, under the keys and above the rank badge.
  static constexpr engine::Vec2 CARD = ThumbnailBuilder::CARD_SIZE;
  static constexpr float THUMBNAIL_SCALE = 0.64f;
  static constexpr RectDef THUMBNAIL{.size = CARD, .position = {-113, -430}, .anchor = Anchor::TOP_RIGHT};
  static constexpr float VALIDATION_MARK_SIZE = 120;
  static constexpr engine::Vec2 VALIDATION_MARK{CARD.x / 2 - 24, CARD.y / 2 - 24};

  // The hint's gauges, three to a column. It stays for the rest of the level: over the level banner
  // and the machine's body, between the settings button and the keys, above the coins, the nozzle
  // and the target drink.
  static constexpr int GAUGES_PER_COLUMN = 3;
  static constexpr float GAUGE_SPACING = 8;
  static constexpr engine::ui::Padding HINT_PANEL_PADDING{.left = 100, .right = 140, .top = 90, .bottom = 24};
  static constexpr engine::Vec2 HINT_PANEL_SIZE{
      1000, HINT_PANEL_PADDING.top + GAUGES_PER_COLUMN* RecipeGaugeBuilder::HEIGHT +
                (GAUGES_PER_COLUMN - 1) * GAUGE_SPACING + HINT_PANEL_PADDING.bottom};
  static constexpr float HINT_PANEL_SCALE = 0.54f;
  static constexpr RectDef HINT_PANEL{.size = HINT_PANEL_SIZE,
                                      .position = {0, -(10 + HINT_PANEL_SIZE.y * HINT_PANEL_SCALE / 2)},
                                      .anchor = Anchor::TOP};
  // In the panel, unscaled: the title in the top padding.
  static constexpr RectDef HINT_TITLE{.size = {HINT_PANEL_SIZE.x, 80}, .position = {0, HINT_PANEL_SIZE.y / 2 - 50}};
  static constexpr float HINT_TITLE_SIZE = UiKit::BUTTON_TEXT_SIZE;

  // What the main camera shows of the machine at the reference (from the safe area's centre), where
  // the camera stands during play and where it stands for the scan: the machine's body, and its
  // nozzle with the stream that falls from it into the cup.
  static constexpr RectDef MACHINE{.size = {360, 380}, .position = {0, 779}};
  static constexpr RectDef NOZZLE{.size = {140, 510}, .position = {0, 454}};

  // Over the counter.
  static constexpr RectDef RANK{.size = {460, 330}, .position = {0, 120}};
  // In the rank badge: the emoji standing on its top edge, the rank and the mention under it.
  static constexpr float RANK_EMOJI_SIZE = 140;
  static constexpr engine::Vec2 RANK_EMOJI{0, 160};
  static constexpr RectDef RANK_TEXT{.size = {440, 110}, .position = {0, 20}};
  static constexpr float RANK_TEXT_SIZE = UiKit::TITLE_SIZE - 8;
  static constexpr RectDef RANK_MENTION{.size = {430, 90}, .position = {0, -90}};
  static constexpr RectDef RUSH_HOUR{.size = {820, 190}, .position = {0, 250}};
  static constexpr engine::Vec2 RUSH_HOUR_TEXT{800, 170};
  static constexpr RectDef MATCH_THIS_THUMBNAIL{.size = CARD, .position = {0, 190}};
  static constexpr float MATCH_THIS_SCALE = 2.1f;
  static constexpr RectDef MATCH_THIS_CAPTION{.size = {1000, 150}, .position = {0, -260}};

  // The all but invisible film that keeps the UI cup camera's picture drawn, in the bottom left corner.
  static constexpr RectDef CUP_FILM{.size = {4, 4}, .position = {2, 2}, .anchor = Anchor::BOTTOM_LEFT};
};

}  // namespace quorvin::mox::scene
