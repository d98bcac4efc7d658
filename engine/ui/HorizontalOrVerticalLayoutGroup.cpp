/*
 * Measures and places children along one line, treating the two axes differently: along the line
 * sizes add up, across it the largest child counts. CalculateLayout stores the totals that
 * ApplyLayout reads back to decide whether children shrink towards their minimum or share spare
 * room, so it must run first for the same axis. The horizontal calculation also collects the
 * children that the later passes use.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
  if (!std::isfinite(spacing)) {
    Log::Error("[LayoutGroup] refused non-finite spacing on " + name());
    return;
  }
  m_Spacing = spacing;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, Axis axis) const {
  LayoutSizes s;
  if (controlChildSize(axis)) {
    s = LayoutUtility::GetSizes(child, axis);
  } else {
    s.min = s.preferred = axis == Axis::Horizontal ? child.size().x : child.size().y;
  }
  if (childForceExpand(axis)) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

float HorizontalOrVerticalLayoutGroup::ChildScale(const RectTransform& child, Axis axis) const {
  if (!useChildScale(axis)) return 1;
  return axis == Axis::Horizontal ? child.localScale().x : child.localScale().y;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout(Axis axis) {
  if (axis == Axis::Horizontal) CollectChildren();
  float padding = axis == Axis::Horizontal ? this->padding().Horizontal() : this->padding().Vertical();
  bool across = m_Vertical != (axis == Axis::Vertical);  // the axis the children are not lined up on
  LayoutSizes total{padding, padding, 0};
  for (RectTransform* child : layoutChildren()) {
    LayoutSizes s = ChildSizes(*child, axis);
    float scale = ChildScale(*child, axis);
    s.min *= scale;
    s.preferred *= scale;
    if (across) {
      total.min = std::max(total.min, s.min + padding);
      total.preferred = std::max(total.preferred, s.preferred + padding);
      total.flexible = std::max(total.flexible, s.flexible);
    } else {
      total.min += s.min + m_Spacing;
      total.preferred += s.preferred + m_Spacing;
      total.flexible += s.flexible;
    }
  }
  // The loop adds a spacing after each child, so the last one comes off: preferred sizes 50 and 70
  // with spacing 10 and a padding sum of 20 give 160 - 10 = 150.
  if (!across && !layoutChildren().empty()) {
    total.min -= m_Spacing;
    total.preferred -= m_Spacing;
  }
  // ApplyLayout interpolates from minimum to preferred, so the range must not be negative.
  total.preferred = std::max(total.preferred, total.min);
  SetTotals(axis, total);
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout(Axis axis) {
  bool horizontal = axis == Axis::Horizontal;
  float size = horizontal ? rectTransform().size().x : rectTransform().size().y;
  float alignment = horizontal ? AlignmentX(childAlignment()) : AlignmentFromTop(childAlignment());
  bool across = m_Vertical != (axis == Axis::Vertical);
  bool control = controlChildSize(axis);
  if (across) {
    float inner = size - (horizontal ? padding().Horizontal() : padding().Vertical());
    for (RectTransform* child : layoutChildren()) {
      LayoutSizes s = ChildSizes(*child, axis);
      float scale = ChildScale(*child, axis);
      // A child with flexible weight can fill the room inside the padding, while others stop at
      // their preferred size: with 100 inside, a preferred size of 60 stays 60 without weight and
      // becomes 100 with it.
      float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
      float start = StartOffset(axis, required * scale);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required, scale);
      } else {
        float own = horizontal ? child->size().x : child->size().y;
        SetChildAlongAxis(*child, axis, start + (required - own) * alignment * scale, -1, scale);
      }
    }
    return;
  }
  LayoutSizes total = LayoutSizesAlong(axis);
  float pos = horizontal ? padding().left : padding().top;
  float flexibleMultiplier = 0;
  float surplus = size - total.preferred;
  // Spare room either moves the whole block by the alignment or, when there is weight, is shared:
  // a size of 300 with 200 preferred and a total weight of 2 gives 50 for each unit.
  if (surplus > 0) {
    if (total.flexible == 0) pos = StartOffset(axis, total.preferred - (horizontal ? padding().Horizontal() : padding().Vertical()));
    else flexibleMultiplier = surplus / total.flexible;
  }
  // Below the preferred total the children shrink by the same fraction: a size of 150 between 100
  // and 200 gives 0.5, so a child of 40 to 80 gets 60. Equal totals would divide by zero.
  float minMaxLerp = total.min != total.preferred ? Clamp01((size - total.min) / (total.preferred - total.min)) : 0;
  for (RectTransform* child : layoutChildren()) {
    LayoutSizes s = ChildSizes(*child, axis);
    float scale = ChildScale(*child, axis);
    float childSize = Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize, scale);
    } else {
      float own = horizontal ? child->size().x : child->size().y;
      SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment, -1, scale);
    }
    pos += childSize * scale + m_Spacing;
  }
}

}  // namespace engine::ui
