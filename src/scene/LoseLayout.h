#pragma once
// Where the lose screen's pieces stand: UI units of the 1080 x 1920 reference, in the safe area.
#include "scene/RecipeGaugeBuilder.h"
#include "scene/RectDef.h"
#include "scene/ThumbnailBuilder.h"

namespace quorvin::mox::scene {

struct LoseLayout final {
  static constexpr int GAUGES_PER_COLUMN = 3;
  static constexpr RectDef TITLE{.size = {760, 170}, .position = {0, -260}, .anchor = Anchor::TOP};
  // Where the cup picture and the target drink's copy end, side by side, and at what scales.
  static constexpr engine::Vec2 CUP_TARGET{-230, 400};
  static constexpr float CUP_TARGET_SCALE = 0.85f;
  static constexpr RectDef THUMBNAIL_TARGET{.size = ThumbnailBuilder::CARD_SIZE, .position = {250, 400}};
  static constexpr float THUMBNAIL_TARGET_SCALE = 1.35f;
  static constexpr RectDef GAUGES{.size = {1000, 90 + GAUGES_PER_COLUMN* RecipeGaugeBuilder::HEIGHT + 2 * 8 + 24},
                                  .position = {0, -120}};
  static constexpr RectDef MATCH{.size = {900, 110}, .position = {0, -420}};
  // The rewarded way on (skip, or a boss level's retry) and the quiet one (try again, give up).
  static constexpr RectDef FIRST_BUTTON{.size = {450, 160}, .position = {-240, -590}};
  static constexpr RectDef SECOND_BUTTON{.size = {450, 160}, .position = {240, -590}};
};

}  // namespace quorvin::mox::scene
