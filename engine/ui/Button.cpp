/*
 * Counts the fingers holding a button, raises its click and sinks its face while it is held.
 * Presses, releases and disabling go through Sink, which moves the face by the difference from its
 * present depth, so asking for the same depth again does nothing.
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"

namespace engine::ui {

void Button::SetInteractable(bool on) {
  m_Interactable = on;
  if (!on) Sink(false);
}

void Button::SetPressDepth(float depth) {
  if (!std::isfinite(depth) || depth < 0) {
    Log::Error("[Button] refused press depth on " + name());
    return;
  }
  m_PressDepth = depth;
}

void Button::Sink(bool down) {
  float target = down ? m_PressDepth : 0;
  float move = target - m_Sunk;
  if (move == 0) return;
  m_Sunk = target;
  RectTransform* rt = m_Face ? m_Face : RectTransform::Of(gameObject());
  if (!rt) return;
  rt->SetAnchoredPosition(rt->anchoredPosition() - Vec2{0, move});
  if (auto* face = rt->gameObject().GetComponent<RoundedRect>()) {
    if (down) m_SlabAtRest = face->slabDepth();
    face->SetSlabDepth(down ? std::max(0.0f, m_SlabAtRest - m_PressDepth) : m_SlabAtRest);
  }
}

void Button::OnPointerDown(PointerEventData&) {
  if (!m_Interactable) return;
  ++m_Pressers;
  Sink(true);
}

void Button::OnPointerUp(PointerEventData&) {
  // A release may have no counted press, as when the press came while not interactable or
  // OnDisable cleared the count; the count must not go negative.
  if (m_Pressers == 0) return;
  if (--m_Pressers == 0) Sink(false);
}

void Button::OnPointerClick(PointerEventData&) {
  if (m_Interactable) OnClick.Raise();
}

void Button::OnDisable() {
  m_Pressers = 0;
  Sink(false);
}

}  // namespace engine::ui
