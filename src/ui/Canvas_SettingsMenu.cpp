/*
 * Runs the settings panel, with plain and animated ways to show and hide it. SequenceShow calls
 * Show and then slides the container in; SequenceHide starts a routine that slides it out and
 * hides the canvas afterwards. Each slide holds its own UI lock until it ends. The close button
 * only raises OnCloseIntent and leaves the hiding to whoever listens.
 */
#include "ui/Canvas_SettingsMenu.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "publisher/PimloManager.h"
#include "toolkit/localization/LocalizationTools.h"
#include "ui/ScreenSlide.h"
#include "ui/SettingsItem.h"
#include "ui/UIController.h"

namespace quorvin::mox::ui {

using publisher::PimloManager;

void Canvas_SettingsMenu::Awake() {
  m_Subscriptions += m_CloseButton->OnClick.Subscribe([] {
    if (PimloManager::instance) PimloManager::instance->OnHideMSG(BOTTOM_AD);
    OnCloseIntent.Raise();
  });
  // The feedback panel's close button is optional; the main one is not.
  if (m_FeedbackCloseButton)
    m_Subscriptions += m_FeedbackCloseButton->OnClick.Subscribe([this] {
      if (fkPanel) fkPanel->SetActive(false);
    });
  nimbrel::localization::LocalizationTools::Localize(*m_VersionText, VERSION_TEXT_ID,
                                                     {"X.Y", engine::Device::ApplicationVersion()});
}

void Canvas_SettingsMenu::Show() {
  BaseCanvas::Show();
  for (SettingsItem* item : m_SettingsItems) item->ForceLayoutRefresh();
  PimloManager* pimlo = PimloManager::instance;
  // Without a publisher manager the panel still opens, just without channel buttons and the bottom
  // message.
  if (!pimlo) return;
  pimlo->OnShowBtnByChanel(fkButton, morGameButton, yhButton, ysButton, fkPanel, oppo);
  pimlo->OnHideOrrin();
  pimlo->OnShowMSG(BOTTOM_AD);
}

void Canvas_SettingsMenu::Hide() {
  BaseCanvas::Hide();
  if (PimloManager::instance) PimloManager::instance->OnHideMSG(BOTTOM_AD);
}

void Canvas_SettingsMenu::SequenceShow(std::function<void()> endAction) {
  Show();
  UIController::AddLock(SHOW_LOCK);
  ScreenSlide::SlideIn(*m_MainContainer, SlideSide::Left, APPEAR_DISAPPEAR_DURATION)
      .SetEase(engine::Ease::InOutCubic)
      .OnComplete([action = std::move(endAction)] {
        // Released before the action runs, so the action does not start under this lock.
        UIController::RemoveLock(SHOW_LOCK);
        // Calling an empty std::function throws, so a caller may pass none.
        if (action) action();
      });
}

void Canvas_SettingsMenu::SequenceHide() { StartRoutine(Co_SequenceHide()); }

// The slide's own completion puts the panel back where it rests, so the end is awaited instead.
engine::Routine Canvas_SettingsMenu::Co_SequenceHide() {
  UIController::AddLock(HIDE_LOCK);
  engine::Tween slide = ScreenSlide::SlideOut(*m_MainContainer, SlideSide::Left, APPEAR_DISAPPEAR_DURATION);
  slide.SetEase(engine::Ease::InOutCubic);
  co_await slide.WaitForCompletion();
  UIController::RemoveLock(HIDE_LOCK);
  // The qualified call bypasses this class's own Hide; the close click hides the bottom message
  // itself.
  BaseCanvas::Hide();
}

}  // namespace quorvin::mox::ui
