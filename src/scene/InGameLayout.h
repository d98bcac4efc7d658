#pragma once
// Where the play HUD's pieces stand: UI units of the 1080 x 1920 reference, in the safe area.
#include "engine/core/Math.h"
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
  static constexpr RectDef BOSS_BANNER{.size = {540, 130}, .position = {0, TOP_BAR_Y}, .anchor = Anchor::TOP};
  static constexpr RectDef SETTINGS{
      .size = {130, 130}, .position = {MARGIN + 65, TOP_BAR_Y}, .anchor = Anchor::TOP_LEFT};
  static constexpr RectDef KEYS{.size = CounterBuilder::KEYS_SIZE,
                                .position = {-(MARGIN + CounterBuilder::KEYS_SIZE.x / 2), TOP_BAR_Y},
                                .anchor = Anchor::TOP_RIGHT};
  // Under the settings button, below where the hint panel comes.
  static constexpr RectDef COINS{.size = CounterBuilder::COINS_SIZE,
                                 .position = {MARGIN + CounterBuilder::COINS_SIZE.x / 2, -272},
                                 .anchor = Anchor::TOP_LEFT};

  // The left column.
  static constexpr RectDef HINT_BUTTON{
      .size = {280, 120}, .position = {MARGIN + 140, -394}, .anchor = Anchor::TOP_LEFT};
  // In the hint button's face.
  static constexpr engine::Vec2 HINT_ICON{-84, 2};
  static constexpr RectDef HINT_TEXT{.size = {170, 100}, .position = {40, 0}};
  static constexpr engine::Vec2 HINT_VIDEO{HINT_BUTTON.size.x / 2 - 11, 52};
  static constexpr RectDef SHOP{.size = {170, 170}, .position = {MARGIN + 85, -559}, .anchor = Anchor::TOP_LEFT};
  static constexpr RectDef SHOP_NEW{.size = {170, 52}, .position = {70, 82}};

  // The dispenser buttons: two rows of three slots, above the banner.
  static constexpr engine::Vec2 SLOT_SIZE{300, 150};
  static constexpr float ROW_SPACING = 24;
  static constexpr engine::Vec2 INGREDIENTS_SIZE{3 * SLOT_SIZE.x + 2 * ROW_SPACING,
                                                 2 * (SLOT_SIZE.y + UiKit::SLAB_DEPTH) + ROW_SPACING};
  static constexpr RectDef INGREDIENTS{
      .size = INGREDIENTS_SIZE, .position = {0, BOTTOM + INGREDIENTS_SIZE.y / 2}, .anchor = Anchor::BOTTOM};

  // Trash and validate, on either side of the counter, above the dispenser buttons.
  static constexpr float ACTIONS_Y = BOTTOM + INGREDIENTS_SIZE.y + 40 + 80;
  static constexpr RectDef TRASH{
      .size = {160, 160}, .position = {MARGIN + 80, ACTIONS_Y}, .anchor = Anchor::BOTTOM_LEFT};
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
  static constexpr engine::Vec2 HINT_PANEL_SIZE{1000, 90 + GAUGES_PER_COLUMN* RecipeGaugeBuilder::HEIGHT + 2 * 8 + 24};
  static constexpr float HINT_PANEL_SCALE = 0.54f;
  static constexpr RectDef HINT_PANEL{.size = HINT_PANEL_SIZE,
                                      .position = {0, -(10 + HINT_PANEL_SIZE.y * HINT_PANEL_SCALE / 2)},
                                      .anchor = Anchor::TOP};

  // What the main camera shows of the machine at the reference (from the safe area's centre), where
  // the camera stands during play and where it stands for the scan: the machine's body, and its
  // nozzle with the stream that falls from it into the cup.
  static constexpr RectDef MACHINE{.size = {360, 380}, .position = {0, 779}};
  static constexpr RectDef NOZZLE{.size = {140, 510}, .position = {0, 454}};

  // Over the counter.
  static constexpr RectDef RANK{.size = {460, 330}, .position = {0, 120}};
  static constexpr RectDef RUSH_HOUR{.size = {820, 190}, .position = {0, 250}};
  static constexpr RectDef MATCH_THIS_THUMBNAIL{.size = CARD, .position = {0, 190}};
  static constexpr float MATCH_THIS_SCALE = 2.1f;
  static constexpr RectDef MATCH_THIS_CAPTION{.size = {1000, 150}, .position = {0, -260}};
};

}  // namespace quorvin::mox::scene
