/*
 * Covers the ready in-game screen with the home screen and uncovers it on the start click. Show
 * switches the in-game target drink off, and OnStartClicked switches it back on before this object
 * is deactivated. Both reach the drink through the UIController and work without a publisher
 * manager.
 */
#include "ui/Canvas_Main.h"

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "audio/MoxSoundEvents.h"
#include "publisher/PimloManager.h"
#include "toolkit/sound/SoundEngine.h"
#include "ui/Canvas_InGame.h"
#include "ui/LevelThumbnailGenerator.h"
#include "ui/UIController.h"

namespace quorvin::mox::ui {

using publisher::PimloManager;

namespace {

// Null while the controller or its in-game screen is missing; both callers then leave the drink
// alone.
LevelThumbnailGenerator* InGameThumbnail() {
  UIController* flow = UIController::instance;
  return flow && flow->m_InGame ? flow->m_InGame->m_ThumbnailGenerator : nullptr;
}

}  // namespace

// The target drink stays out of sight behind the home screen.
void Canvas_Main::Show() {
  if (LevelThumbnailGenerator* thumbnail = InGameThumbnail()) thumbnail->gameObject().SetActive(false);
  PimloManager* pimlo = PimloManager::instance;
  if (pimlo) pimlo->OnTjCustom("app_home_show");
  BaseCanvas::Show();
  if (!pimlo) return;
  // Showing the canvas does not make it visible under an inactive parent, so the hierarchy is
  // checked first.
  if (gameObject().activeInHierarchy()) pimlo->OnShowOrrin();
  pimlo->ShowAdBanner();
}

void Canvas_Main::Start() { m_StartClick = m_Start->OnClick.Subscribe([this] { OnStartClicked(); }); }

void Canvas_Main::OnStartClicked() {
  nimbrel::sound::SoundEngine::PlayEvent(audio::MoxSoundEvents::ButtonBubble);
  if (PimloManager::instance) PimloManager::instance->OnHideOrrin();
  if (LevelThumbnailGenerator* thumbnail = InGameThumbnail()) {
    thumbnail->gameObject().SetActive(true);
    // The first level opens with the target drink shown large, which ends by setting it rocking.
    if (data::DataManager::PlayerData().Level == 0)
      UIController::instance->m_InGame->StartTutorial();
    else
      thumbnail->StartLoop();
  }
  gameObject().SetActive(false);
}

}  // namespace quorvin::mox::ui
