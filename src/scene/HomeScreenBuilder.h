#pragma once

#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"
#include "scene/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::scene {

// The home screen and the area its native ad is laid out in (the publisher glue's m_mainHT).
struct HomeScreen {
  ui::Canvas_Main* screen = nullptr;
  engine::ui::RectTransform* nativeAdArea = nullptr;
};

// Builds the home screen at the 1080 x 1920 reference: title, a drink, the start button.
class HomeScreenBuilder final {
 public:
  static constexpr int SORTING_ORDER = 10;

  static HomeScreen Build(engine::Transform& uiRoot, const UiKit& kit);
};

}  // namespace quorvin::mox::scene
