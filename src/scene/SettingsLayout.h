#pragma once
// Where the settings page's pieces stand: UI units of the 1080 x 1920 reference, in the safe area.
#include "engine/core/Math.h"
#include "scene/RectDef.h"
#include "scene/UiKit.h"

namespace quorvin::mox::scene {

struct SettingsLayout final {
  static constexpr float MARGIN = 40;
  static constexpr float TOP_BAR_Y = -(30 + 65);  // the in-game screen's gear sits here too
  static constexpr float CLOSE_SIZE = 130;
  static constexpr RectDef CLOSE{
      .size = {CLOSE_SIZE, CLOSE_SIZE}, .position = {MARGIN + CLOSE_SIZE / 2, TOP_BAR_Y}, .anchor = Anchor::TOP_LEFT};
  // The cross on a round close button, as a share of its size.
  static constexpr float CROSS_SCALE = 0.62f;
  static constexpr RectDef TITLE{.size = {640, 140}, .position = {0, TOP_BAR_Y}, .anchor = Anchor::TOP};

  // The card of the three switches, one row each. It stands at the same share of the safe area's
  // height on every screen, so a taller screen spreads the page rather than leaving its foot empty.
  static constexpr int ROWS = 3;
  static constexpr float ROW_HEIGHT = 200;
  static constexpr float CARD_PADDING = 24;
  static constexpr engine::Vec2 CARD_SIZE{940, ROWS * ROW_HEIGHT + 2 * CARD_PADDING};
  static constexpr RectDef CARD = SpreadVertically(CARD_SIZE, 329);
  static constexpr RectDef Row(int row) {
    return {.size = {CARD_SIZE.x - 2 * CARD_PADDING, ROW_HEIGHT},
            .position = {0, CARD_SIZE.y / 2 - CARD_PADDING - ROW_HEIGHT * (static_cast<float>(row) + 0.5f)}};
  }
  // In a row: the hairline above it (rows after the first), the icon and name, and the switch.
  static constexpr RectDef RULE{.size = {CARD_SIZE.x - 120, 4}, .position = {0, ROW_HEIGHT / 2}};
  static constexpr RectDef NAME{.size = {560, 150}, .position = {-150, 0}};
  static constexpr float NAME_SPACING = 28;
  static constexpr float NAME_ICON_SIZE = 104;
  static constexpr RectDef NAME_TEXT{.size = {420, 150}};
  static constexpr float NAME_TEXT_SIZE = UiKit::BUTTON_TEXT_SIZE;
  static constexpr engine::Vec2 SWITCH_SIZE{250, 116};
  static constexpr RectDef SWITCH{.size = SWITCH_SIZE,
                                  .position = {CARD_SIZE.x / 2 - CARD_PADDING - 24 - SWITCH_SIZE.x / 2, 0}};
  // In the switch, where they rest when on; off mirrors them. The knob leaves a rim of track
  // round it, the label the rest of the track beside it.
  static constexpr float KNOB_SIZE = 96;
  static constexpr float KNOB_RIM = (SWITCH_SIZE.y - KNOB_SIZE) / 2;
  static constexpr RectDef KNOB{.size = {KNOB_SIZE, KNOB_SIZE},
                                .position = {SWITCH_SIZE.x / 2 - KNOB_RIM - KNOB_SIZE / 2, 0}};
  static constexpr float ON_OFF_LEFT = -SWITCH_SIZE.x / 2 + 8;
  static constexpr float ON_OFF_RIGHT = KNOB.position.x - KNOB_SIZE / 2 - 8;
  static constexpr RectDef ON_OFF{.size = {ON_OFF_RIGHT - ON_OFF_LEFT, 80},
                                  .position = {(ON_OFF_LEFT + ON_OFF_RIGHT) / 2, 0}};
  static constexpr float ON_OFF_SIZE = UiKit::BODY_SIZE;

  // The version line, and under it the channel's line when the channel has one, above the bottom
  // native ad's strip.
  static constexpr float BOTTOM_AD_ROOM = 170;
  static constexpr float FOOTER_LINE = 64;
  static constexpr RectDef VERSION{
      .size = {900, FOOTER_LINE}, .position = {0, BOTTOM_AD_ROOM + 140}, .anchor = Anchor::BOTTOM};
  static constexpr RectDef CHANNEL{
      .size = {900, FOOTER_LINE}, .position = {0, BOTTOM_AD_ROOM + 70}, .anchor = Anchor::BOTTOM};
  static constexpr float FOOTER_TEXT_SIZE = UiKit::BODY_SIZE;

  // The publisher's pages (terms, privacy, feedback, more games; a channel shows two or three),
  // centred in a column from the card's foot down to the version line: as much room above them as
  // under them, whatever the channel shows.
  static constexpr engine::Vec2 LINK_SIZE{700, 150};
  static constexpr float LINK_SPACING = 40;
  static constexpr float LINKS_TOP_ANCHOR = CARD.anchor.y;  // the card's centre, less half the card
  static constexpr float LINKS_TOP = -CARD_SIZE.y / 2;
  static constexpr float LINKS_BOTTOM = VERSION.position.y + FOOTER_LINE / 2;  // from the safe area's foot
  static constexpr RectDef LINK{.size = LINK_SIZE};
  static constexpr float LINK_TEXT_SIZE = UiKit::BUTTON_TEXT_SIZE;

  // The feedback panel, over the whole page.
  static constexpr engine::Vec2 FEEDBACK_SIZE{880, 660};
  static constexpr RectDef FEEDBACK{.size = FEEDBACK_SIZE};
  static constexpr RectDef FEEDBACK_TEXT{.size = {FEEDBACK_SIZE.x - 140, 300}, .position = {0, 100}};
  static constexpr RectDef FEEDBACK_WRITE{.size = {520, 140}, .position = {0, -180}};
  static constexpr float FEEDBACK_CLOSE_SIZE = 96;
  static constexpr RectDef FEEDBACK_CLOSE{.size = {FEEDBACK_CLOSE_SIZE, FEEDBACK_CLOSE_SIZE},
                                          .position = {-FEEDBACK_CLOSE_SIZE * 0.2f, -FEEDBACK_CLOSE_SIZE * 0.2f},
                                          .anchor = Anchor::TOP_RIGHT};
};

}  // namespace quorvin::mox::scene
