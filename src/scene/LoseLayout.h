#pragma once
// Where the lose screen's pieces stand: UI units of the 1080 x 1920 reference, in the safe area.
// Between the title and the cups the machine shows through the dark background: the cups stand
// below its nozzle, clear of it.
#include "scene/RecipeGaugeBuilder.h"
#include "scene/RectDef.h"
#include "scene/ThumbnailBuilder.h"

namespace quorvin::mox::scene {

struct LoseLayout final {
  static constexpr int GAUGES_PER_COLUMN = 3;
  static constexpr RectDef TITLE{.size = {760, 170}, .position = {0, -260}, .anchor = Anchor::TOP};
  // Where the cup picture and the target drink's copy end, side by side, and at what scales.
  static constexpr engine::Vec2 CUP_TARGET{-230, 250};
  static constexpr float CUP_TARGET_SCALE = 0.75f;
  static constexpr RectDef THUMBNAIL_TARGET{.size = ThumbnailBuilder::CARD_SIZE, .position = {250, 250}};
  static constexpr float THUMBNAIL_TARGET_SCALE = 1.2f;
  // Every gauge's verdict caption clears the next row and the panel's edge.
  static constexpr float GAUGE_ROW_SPACING = RecipeGaugeBuilder::CAPTION_BELOW + 10;
  static constexpr engine::ui::Padding GAUGES_PADDING{
      .left = 100, .right = 140, .top = 40, .bottom = RecipeGaugeBuilder::CAPTION_BELOW + 24};
  static constexpr RectDef GAUGES{
      .size = {1000, GAUGES_PADDING.top + RecipeGaugeBuilder::ColumnHeight(GAUGES_PER_COLUMN, GAUGE_ROW_SPACING) +
                         GAUGES_PADDING.bottom},
      .position = {0, -165}};
  static constexpr RectDef MATCH{.size = {900, 110}, .position = {0, -445}};
  // The rewarded way on (skip, or a boss level's retry) and the quiet one (try again, give up).
  static constexpr RectDef FIRST_BUTTON{.size = {450, 160}, .position = {-240, -600}};
  static constexpr RectDef SECOND_BUTTON{.size = {450, 160}, .position = {240, -600}};
};

}  // namespace quorvin::mox::scene
