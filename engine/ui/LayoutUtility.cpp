/*
 * Combines what the enabled sources of an object ask for, then lets an enabled LayoutElement
 * override it; with neither, all sizes are zero.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui {

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, Axis axis) {
  LayoutSizes sizes;
  const detail::UiParts& parts = rect.uiParts();
  for (const auto& source : parts.sources) {
    if (!source.component->enabled()) continue;
    LayoutSizes s = source.part->LayoutSizesAlong(axis);
    // The maximum is taken field by field: {10, 100, 0} and {0, 60, 1} give {10, 100, 1}.
    sizes = {std::max(sizes.min, s.min), std::max(sizes.preferred, s.preferred), std::max(sizes.flexible, s.flexible)};
  }
  if (parts.layoutElement && parts.layoutElement->enabled()) sizes = parts.layoutElement->Override(axis, sizes);
  // Comes after the override, so a minimum of 120 also lifts an overridden preferred size of 80.
  sizes.preferred = std::max(sizes.preferred, sizes.min);
  return sizes;
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  const LayoutElement* e = rect.uiParts().layoutElement;
  return e && e->enabled() && e->ignoreLayout();
}

}  // namespace engine::ui
