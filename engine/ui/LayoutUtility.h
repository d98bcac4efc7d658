#pragma once
// Reads an element's layout sizes: its sources (text, sprite, group) combined, then its LayoutElement.
#include "engine/ui/LayoutSource.h"

namespace engine::ui {

class LayoutUtility final {
 public:
  // The largest of the enabled sources on the object, overridden by an enabled LayoutElement.
  static LayoutSizes GetSizes(const RectTransform& rect, Axis axis);
  // True when an enabled LayoutElement takes the object out of its parent's layout.
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine::ui
