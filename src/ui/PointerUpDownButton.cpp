/*
 * Counts the fingers on a button so that its face moves once however many press it, while sound
 * and events still follow each finger.
 */
#include "ui/PointerUpDownButton.h"

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/sound/SoundEngine.h"

namespace quorvin::mox::ui {

void PointerUpDownButton::OnPointerDown(engine::ui::PointerEventData&) {
  if (m_Pressers++ == 0) Press(true);
  nimbrel::sound::SoundEngine::PlayEvent(m_PointerDownSound);
  OnPointerDownEvent.Raise();
}

void PointerUpDownButton::OnPointerUp(engine::ui::PointerEventData&) { Release(); }

void PointerUpDownButton::OnPointerClick(engine::ui::PointerEventData&) { OnPointerClickEvent.Raise(); }

// Each pass takes one finger off, so listeners get an up event for every finger still held and the
// face returns with the last.
void PointerUpDownButton::OnDisable() {
  while (m_Pressers > 0) Release();
}

void PointerUpDownButton::Release() {
  if (m_Pressers == 0) return;  // already let go when it was switched off
  if (--m_Pressers == 0) Press(false);
  OnPointerUpEvent.Raise();
}

void PointerUpDownButton::Press(bool down) {
  if (!m_TransformToMove) return;
  float sign = down ? 1.0f : -1.0f;
  if (m_Translation > 0)
    m_TransformToMove->SetAnchoredPosition(m_TransformToMove->anchoredPosition() - engine::Vec2{0, sign * m_Translation});
  if (m_Scale > 0) {
    engine::Vec3 s = m_TransformToMove->localScale();
    float d = sign * m_Scale;
    // Release adds back what the press took off, so the offsets must not change while held.
    m_TransformToMove->SetLocalScale({s.x - d, s.y - d, s.z - d});
  }
}

}  // namespace quorvin::mox::ui
