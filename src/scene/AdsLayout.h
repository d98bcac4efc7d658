#pragma once
// Where the publisher's pieces over the game stand: UI units of the 1080 x 1920 reference, on the
// publisher's own canvas.
#include "engine/core/Math.h"
#include "scene/RectDef.h"
#include "scene/UiKit.h"

namespace quorvin::mox::scene {

struct AdsLayout final {
  // The bottom native ad's strip, over the banner's place.
  static constexpr float BOTTOM_AD_HEIGHT = 170;
  static constexpr RectDef BOTTOM_AD{
      .size = {1080, BOTTOM_AD_HEIGHT}, .position = {0, BOTTOM_AD_HEIGHT / 2}, .anchor = Anchor::BOTTOM};
  // The floating tip, which the glue moves up from the screen's centre.
  static constexpr RectDef TIP{.size = {760, 120}};
  static constexpr float TIP_OUTLINE = 4;
  static constexpr engine::Color TIP_BACKING = engine::Color::FromHex(0x3A2E39, 0.9f);  // ink

  // The quit dialog.
  static constexpr engine::Vec2 EXIT_PANEL_SIZE{880, 600};
  static constexpr RectDef EXIT_PANEL{.size = EXIT_PANEL_SIZE};
  static constexpr RectDef QUESTION{.size = {EXIT_PANEL_SIZE.x - 120, 260}, .position = {0, 90}};
  static constexpr float QUESTION_SIZE = UiKit::BUTTON_TEXT_SIZE;
  // Yes on the left, no on the right.
  static constexpr engine::Vec2 ANSWER_SIZE{340, 140};
  static constexpr RectDef YES{.size = ANSWER_SIZE, .position = {-190, -170}};
  static constexpr RectDef NO{.size = ANSWER_SIZE, .position = {190, -170}};
  static constexpr float CLOSE_SIZE = 96;
  static constexpr RectDef CLOSE{.size = {CLOSE_SIZE, CLOSE_SIZE},
                                 .position = {-CLOSE_SIZE * 0.2f, -CLOSE_SIZE * 0.2f},
                                 .anchor = Anchor::TOP_RIGHT};
  static constexpr float FACE_OUTLINE = 4;
};

}  // namespace quorvin::mox::scene
