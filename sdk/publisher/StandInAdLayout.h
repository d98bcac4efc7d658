#pragma once
// Where the stand-in ads' pieces stand, in UI units of the 1080 x 1920 reference: the full-screen
// ads' panel from the screen's centre, its lines from the panel's centre, the close button from
// the panel's bottom edge, the banner along the screen's bottom edge.
#include "engine/core/Math.h"

namespace sdk::publisher {

// A line of text across a panel, `StandInAdLayout::ROW_INSET` in from its sides.
struct StandInRow {
  float y = 0;  // its centre above the panel's
  float height = 0;
  float fontSize = 48;
};

// The gold ad tag in a corner: `height` tall, `inset` in from the corner; as wide as its text needs.
struct StandInBadge {
  float height = 0;
  float inset = 0;
};

struct StandInAdLayout final {
  static constexpr engine::Vec2 PANEL_SIZE{880, 1000};
  static constexpr float PANEL_RADIUS = 48;
  static constexpr StandInBadge PANEL_BADGE{.height = 76, .inset = 40};
  static constexpr float ROW_INSET = 40;
  // The close button, centred `CLOSE_Y` above the panel's bottom edge.
  static constexpr engine::Vec2 CLOSE_SIZE{360, 130};
  static constexpr float CLOSE_Y = 130;
  static constexpr float CLOSE_TEXT_SIZE = 64;

  static constexpr StandInRow INTERSTITIAL_TITLE{.y = 160, .height = 140, .fontSize = 96};
  static constexpr StandInRow INTERSTITIAL_BODY{.y = 0, .height = 140, .fontSize = 48};
  static constexpr StandInRow INTERSTITIAL_PLACEMENT{.y = -120, .height = 60, .fontSize = 36};

  static constexpr StandInRow REWARDED_TITLE{.y = 240, .height = 140, .fontSize = 96};
  static constexpr StandInRow REWARDED_COUNTDOWN{.y = 80, .height = 100, .fontSize = 64};
  // The bar of how much of the video has run, from the panel's centre.
  static constexpr engine::Vec2 REWARDED_TRACK_SIZE{680, 44};
  static constexpr engine::Vec2 REWARDED_TRACK{0, -40};
  static constexpr StandInRow REWARDED_WARNING{.y = -140, .height = 60, .fontSize = 36};

  static constexpr float BANNER_HEIGHT = 160;
  static constexpr StandInBadge BANNER_BADGE{.height = 64, .inset = 48};
  static constexpr float BANNER_TEXT_SIZE = 48;

  static constexpr StandInBadge NATIVE_BADGE{.height = 56, .inset = 24};
  static constexpr float NATIVE_RADIUS = 32;
  static constexpr float NATIVE_TEXT_SIZE = 64;
};

}  // namespace sdk::publisher
