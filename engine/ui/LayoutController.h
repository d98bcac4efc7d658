#pragma once
// Something the layout pass runs: for each axis, first every controller's Calculate from the leaves
// up, then every controller's Apply from the root down (horizontal first, so text can wrap to the
// width it was given before heights are measured).
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class ILayoutController {
 public:
  virtual void CalculateLayout(Axis axis) = 0;
  virtual void ApplyLayout(Axis axis) = 0;

 protected:
  ~ILayoutController() = default;
};

}  // namespace engine::ui
