/*
 * Shows one short notice at a time: it pops up, rises, fades and is hidden again. The public calls
 * differ only in their text id and go through the shared instance, whose running routine marks it
 * as busy.
 */
#include "ui/ErrorDisplayer.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "toolkit/localization/LocalizationTools.h"

namespace quorvin::mox::ui {

namespace {

constexpr float POP_DURATION = 0.3f;
constexpr float RISE_DURATION = 2;
constexpr float FADE_DURATION = 0.3f;

}  // namespace

void ErrorDisplayer::Awake() {
  // Stored before any notice has risen, as each one starts from this position.
  m_InitialAnchorPosition = m_ErrorObject->anchoredPosition();
  m_ErrorObject->gameObject().SetActive(false);
}

void ErrorDisplayer::DisplayCurrencyError() { DisplayError(CURRENCY_ERROR_ID); }
void ErrorDisplayer::DisplayAdNotReadyError() { DisplayError(AD_LOAD_ERROR_ID); }
void ErrorDisplayer::DisplayAdNotWatchedError() { DisplayError(AD_NOT_WATCHED_ERROR_ID); }

bool ErrorDisplayer::IsShowing() const { return m_ErrorObject->gameObject().activeSelf(); }

// The tweens run apart from the routine, so stopping the routine alone would leave them moving and
// fading the object.
void ErrorDisplayer::Dismiss() {
  StopRoutine(m_ErrorRoutine);
  engine::Tweens::Kill(&m_ErrorObject->gameObject());
  engine::Tweens::Kill(m_CanvasGroup);
  m_ErrorObject->gameObject().SetActive(false);
}

void ErrorDisplayer::DisplayError(const std::string& text) {
  ErrorDisplayer& self = Instance();
  // A request made while a notice is running is dropped, not queued.
  if (self.IsRoutineRunning(self.m_ErrorRoutine)) return;
  self.m_ErrorRoutine = self.StartRoutine(self.Co_Display(text));
}

// Takes the text by value, because the routine outlives the caller's string.
engine::Routine ErrorDisplayer::Co_Display(std::string text) {
  // The last notice's rise may end in this very frame.
  engine::Tweens::Kill(&m_ErrorObject->gameObject());
  engine::Tweens::Kill(m_CanvasGroup);
  nimbrel::localization::LocalizationTools::Localize(*m_TextMessage, text);
  m_CanvasGroup->SetAlpha(1);
  m_ErrorObject->SetAnchoredPosition(m_InitialAnchorPosition);
  m_ErrorObject->SetLocalScale({0, 0, 0});
  m_ErrorObject->gameObject().SetActive(true);
  engine::TransformTweens::Scale(*m_ErrorObject, {1, 1, 1}, POP_DURATION).SetEase(engine::Ease::Linear);
  engine::ui::UiTweens::AnchoredPosition(*m_ErrorObject, m_InitialAnchorPosition + engine::Vec2{0, RISE},
                                         RISE_DURATION);
  // The fade starts at 1.7 seconds and lasts 0.3, so it ends together with the two-second rise.
  co_await engine::WaitForSeconds{RISE_DURATION - FADE_DURATION};
  engine::ui::UiTweens::Fade(*m_CanvasGroup, 0, FADE_DURATION);
  co_await engine::WaitForSeconds{FADE_DURATION};
  m_ErrorObject->gameObject().SetActive(false);
}

}  // namespace quorvin::mox::ui
