/*
 * Pops the rating dialog in whenever the win screen requests it, holding a UI lock until the pop
 * ends, and closes it on either answer.
 */
#include "ui/Canvas_Rate.h"

#include "audio/MoxSoundEvents.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/sound/SoundEngine.h"
#include "ui/Canvas_Win.h"
#include "ui/PointerUpDownButton.h"
#include "ui/UIController.h"

namespace quorvin::mox::ui {

void Canvas_Rate::Awake() {
  m_Subscriptions += Canvas_Win::OnRateRequested.Subscribe([this] { Show(); });
  // Rating opens no store page: it only closes the overlay.
  m_Subscriptions += m_RateButton->OnPointerClickEvent.Subscribe([this] { Hide(); });
  m_Subscriptions += m_DontRateButton->OnPointerClickEvent.Subscribe([this] { Hide(); });
}

void Canvas_Rate::Show() {
  UIController::AddLock(LOCK);
  BaseCanvas::Show();
  // Set in the same call as the show, so the dialog grows from nothing.
  m_Content->SetLocalScale({0, 0, 0});
  engine::TransformTweens::Scale(*m_Content, {1, 1, 1}, POP_DURATION).OnComplete([] {
    UIController::RemoveLock(LOCK);
  });
  nimbrel::sound::SoundEngine::PlayEvent(audio::MoxSoundEvents::RateOpen);
}

void Canvas_Rate::Hide() {
  BaseCanvas::Hide();
  // Raised last, so listeners find the overlay already hidden.
  OnClose.Raise();
}

}  // namespace quorvin::mox::ui
