#pragma once
// Something that tells layouts how big it wants to be: labels (their text), images (their sprite),
// layout groups (their children). A LayoutElement on the same object overrides what it sets.
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Along one axis, in UI units. Flexible is a weight for sharing spare room (0 = takes none).
struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

class ILayoutSource {
 public:
  // Vertical sizes may depend on the width the horizontal pass has just given the element.
  virtual LayoutSizes LayoutSizesAlong(Axis axis) const = 0;

 protected:
  ~ILayoutSource() = default;
};

}  // namespace engine::ui
