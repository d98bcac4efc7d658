#pragma once
// How the tutorials' mask, arrow and caption are drawn and where the arrow stands by the buttons it
// points at: UI units of the 1080 x 1920 reference.
#include "engine/core/Math.h"
#include "scene/RectDef.h"
#include "scene/UiKit.h"

namespace quorvin::mox::scene {

struct TutorialLayout final {
  // The clear part of the hole, in which the button, its arrow and the caption fit; the width over
  // which its edge darkens, and how far the darkness reaches past it: past every screen edge.
  static constexpr float HOLE_RADIUS = 300;
  static constexpr float HOLE_FEATHER = 70;
  static constexpr float COVER = 3000;

  // The arrow points down at its anchor and bobs up and away from it; the caption sits above it.
  static constexpr float ARROW_SIZE = 120;
  static constexpr RectDef ARROW{.size = {ARROW_SIZE, ARROW_SIZE}};
  static constexpr engine::Vec2 ARROW_PICTURE{0, ARROW_SIZE / 2};
  static constexpr float ARROW_BOB = 12;
  static constexpr float ARROW_BOB_DURATION = 0.45f;
  // Low enough over a dispenser button to stay under the trash and validate buttons above it.
  static constexpr engine::Vec2 HOLD_TEXT_SIZE{520, 64};
  static constexpr RectDef HOLD_TEXT{.size = HOLD_TEXT_SIZE,
                                     .position = {0, ARROW_SIZE + ARROW_BOB + HOLD_TEXT_SIZE.y / 2}};
  static constexpr float HOLD_TEXT_FONT_SIZE = UiKit::BODY_SIZE;

  // The anchor the arrow stands on, and the units between the target's edge and it; the close
  // button's sits at the top beside the title, so the arrow's tip sinks into its edge and the arrow
  // stays on screen and clear of a long title.
  static constexpr engine::Vec2 ANCHOR_SIZE{10, 10};
  static constexpr float ARROW_GAP = 20;
  static constexpr float CLOSE_ARROW_GAP = -30;
};

}  // namespace quorvin::mox::scene
