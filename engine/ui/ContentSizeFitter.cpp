/*
 * Resizes the object's own rectangle, one axis at a time, to the minimum or preferred size that
 * LayoutUtility reports for it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/detail/UiParts.h"

namespace engine::ui {

ContentSizeFitter::~ContentSizeFitter() { detail::UnregisterPart(*this); }

void ContentSizeFitter::Awake() { detail::RegisterPart(*this, true); }

void ContentSizeFitter::ApplyLayout(Axis axis) {
  FitMode mode = fit(axis);
  RectTransform* rt = RectTransform::Of(gameObject());
  if (mode == FitMode::Unconstrained || !rt) return;
  LayoutSizes sizes = LayoutUtility::GetSizes(*rt, axis);
  float size = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
  float current = axis == Axis::Horizontal ? rt->size().x : rt->size().y;
  // Skipped when the size already matches, so a settled layout does not set it again.
  if (size != current) rt->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine::ui
