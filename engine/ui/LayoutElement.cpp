/*
 * Stores per-axis size overrides and lays them over the sizes a layout has gathered. It registers
 * as a UI part on Awake and unregisters on destruction.
 */
#include "engine/ui/LayoutElement.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/detail/UiParts.h"

namespace engine::ui {

LayoutElement::~LayoutElement() { detail::UnregisterPart(*this); }

void LayoutElement::Awake() { detail::RegisterPart(*this, true); }

void LayoutElement::Set(float (&values)[2], Axis axis, float value) {
  if (!std::isfinite(value)) {
    Log::Error("[LayoutElement] refused a non-finite size on " + name());
    return;
  }
  values[Index(axis)] = value;
}

// Zero counts as set: {10, 150, 0} with only preferred set to 0 becomes {10, 0, 0}.
LayoutSizes LayoutElement::Override(Axis axis, LayoutSizes sizes) const {
  int i = Index(axis);
  if (m_Min[i] >= 0) sizes.min = m_Min[i];
  if (m_Preferred[i] >= 0) sizes.preferred = m_Preferred[i];
  if (m_Flexible[i] >= 0) sizes.flexible = m_Flexible[i];
  return sizes;
}

}  // namespace engine::ui
