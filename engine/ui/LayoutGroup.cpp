/*
 * Gives layout groups their shared tools: gathering the children to place, finding where aligned
 * content starts, and writing a child's position and size along one axis. A derived group calls
 * CollectChildren() before it reads the list, and stores its own sizes as totals for a parent
 * group to read.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/detail/UiParts.h"

namespace engine::ui {

LayoutGroup::~LayoutGroup() { detail::UnregisterPart(*this); }

void LayoutGroup::Awake() { detail::RegisterPart(*this, true); }

void LayoutGroup::SetPadding(const Padding& padding) {
  // One test on the sum covers all four sides, since an infinity or NaN in one of them cannot add
  // up to a finite number.
  if (!std::isfinite(padding.left + padding.right + padding.top + padding.bottom)) {
    Log::Error("[LayoutGroup] refused non-finite padding on " + name());
    return;
  }
  m_Padding = padding;
}

void LayoutGroup::Rebuild() { LayoutRebuilder::Rebuild(rectTransform()); }

RectTransform& LayoutGroup::rectTransform() const { return RectTransform::Ensure(gameObject()); }

// Direct children only. The pointers are a snapshot, to be refreshed before use once children may
// have changed.
void LayoutGroup::CollectChildren() {
  m_Children.clear();
  for (Transform* t : transform().children()) {
    RectTransform* rt = RectTransform::Of(t);
    if (rt && t->gameObject().activeInHierarchy() && !LayoutUtility::IgnoresLayout(*rt)) m_Children.push_back(rt);
  }
}

// With width 500, padding 20 and 30, content 250 and factor 0.5, the spare 200 is halved and the
// start is 20 + 100 = 120. Content that is too large makes the spare negative and can start before
// the padding.
float LayoutGroup::StartOffset(Axis axis, float requiredSpace) const {
  bool horizontal = axis == Axis::Horizontal;
  float available = horizontal ? rectTransform().size().x : rectTransform().size().y;
  float required = requiredSpace + (horizontal ? m_Padding.Horizontal() : m_Padding.Vertical());
  float alignment = horizontal ? AlignmentX(m_ChildAlignment) : AlignmentFromTop(m_ChildAlignment);
  return (horizontal ? m_Padding.left : m_Padding.top) + (available - required) * alignment;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size, float scaleFactor) {
  bool horizontal = axis == Axis::Horizontal;
  Vec2 amin = child.anchorMin(), amax = child.anchorMax(), sd = child.sizeDelta(), ap = child.anchoredPosition();
  float current = horizontal ? child.size().x : child.size().y;
  // Uses the real size, as the size delta of a stretched child is only its difference from the
  // anchored span.
  if (size < 0) size = current;
  // Children are pinned to the top-left corner along the axis the group controls.
  float pin = horizontal ? 0.0f : 1.0f;
  (horizontal ? amin.x : amin.y) = pin;
  (horizontal ? amax.x : amax.y) = pin;
  (horizontal ? sd.x : sd.y) = size;
  // The anchored position refers to the pivot: pos 20, size 100 and pivot 0.5 give 70 across, or
  // -70 down from the top.
  Vec2 pivot = child.pivot();
  (horizontal ? ap.x : ap.y) = horizontal ? pos + size * pivot.x * scaleFactor : -pos - size * (1 - pivot.y) * scaleFactor;
  // Each setter recomputes the child's rectangle and possibly its subtree, so unchanged values are
  // not written.
  if (amin != child.anchorMin() || amax != child.anchorMax()) child.SetAnchors(amin, amax);
  if (sd != child.sizeDelta()) child.SetSizeDelta(sd);
  if (ap != child.anchoredPosition()) child.SetAnchoredPosition(ap);
}

}  // namespace engine::ui
