/*
 * Swaps the game's screens and blocks touches meanwhile. Requests arrive two ways: the screens
 * raise static events, which Awake binds to private handlers, and other code calls the public
 * transitions. All but one of those transitions pack their hide and show steps into an action for
 * BlackFadeInWithAction, which runs it between two fades under a named lock. The lock names sit in
 * a static list, and ApplyLocks turns the main canvas group on or off from whether that list is
 * empty. For a win, StartValidation has to come before ToEndScreen, since only it hands the win
 * screen its rank and coins.
 */
#include "ui/UIController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/MainCamera.h"
#include "gameplay/UICupCamera.h"
#include "ui/Canvas_ChestRoom.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Lose.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_MysteryCup.h"
#include "ui/Canvas_Rate.h"
#include "ui/Canvas_SettingsMenu.h"
#include "ui/Canvas_SkinMenu.h"
#include "ui/Canvas_StarLevelPresentation.h"
#include "ui/Canvas_StarLevelWin.h"
#include "ui/Canvas_Win.h"
#include "ui/SkinAccessButton.h"
#include "ui/ValidationPresenter.h"

namespace quorvin::mox::ui {

void UIController::Awake() {
  m_Subscriptions += SkinAccessButton::OnAccessIntent.Subscribe([this] { ToSkinMenu(); });
  m_Subscriptions += Canvas_SkinMenu::OnCloseIntent.Subscribe([this] { SkinsToGame(); });
  m_Subscriptions += Canvas_Lose::OnFadeCompleted.Subscribe([this] { EndScreenFadeCompleted(); });
  m_Subscriptions += Canvas_Win::OnFadeCompleted.Subscribe([this] { EndScreenFadeCompleted(); });
  m_Subscriptions += Canvas_Win::OnSecretCup100Percent.Subscribe([this] { ShowSecretCup(); });
  m_Subscriptions += Canvas_InGame::OnSettingsOpenIntent.Subscribe([this] { OpenSettingsMenu(); });
  m_Subscriptions += Canvas_SettingsMenu::OnCloseIntent.Subscribe([this] { CloseSettingsMenu(); });
  m_Subscriptions += Canvas_MysteryCup::OnCompletionIntent.Subscribe([this] { HideSecretCup(); });
  // The group must be found before ApplyLocks runs, which does nothing without one.
  s_MainGroup = GetComponent<engine::ui::CanvasGroup>();
  ApplyLocks();  // a lock taken while the scene was being built
  instance = this;
}

// The locks guard this scene's screens; held by routines that die with it, they would otherwise
// keep the next scene's screens locked for good.
void UIController::OnDestroy() {
  // A controller that is no longer the current one leaves the pointer and the locks alone, since
  // they now serve its successor.
  if (instance != this) return;
  instance = nullptr;
  s_Locks.clear();
}

// Only the first lock changes the group; a second name finds it already switched off. Until Awake
// has set the group, the name just waits in the list.
void UIController::AddLock(const std::string& lockName) {
  if (std::find(s_Locks.begin(), s_Locks.end(), lockName) == s_Locks.end()) s_Locks.push_back(lockName);
  if (s_Locks.size() == 1) ApplyLocks();
}

// Touches return when the last name goes: with two locks held, releasing one changes nothing on
// screen. A name that isn't held erases nothing.
void UIController::RemoveLock(const std::string& lockName) {
  std::erase(s_Locks, lockName);
  if (s_Locks.empty()) ApplyLocks();
}

// The named lock is discounted only if it is really held. Holding just that one gives 1 > 1,
// false; that one and another gives 2 > 1, true; only another gives 1 > 0, true; none gives 0 > 0,
// false.
bool UIController::IsLockedExcept(const std::string& lockName) {
  const bool held = std::find(s_Locks.begin(), s_Locks.end(), lockName) != s_Locks.end();
  return s_Locks.size() > (held ? 1u : 0u);
}

void UIController::ApplyLocks() {
  if (engine::ui::CanvasGroup* group = s_MainGroup.Get()) group->SetInteractable(s_Locks.empty());
}

float UIController::ExpandFactor() {
  // The screens are 1920 UI units high on a 9:16 screen or a wider one, and higher on taller ones; the
  // play scene is drawn larger against them by as much as the main camera's view grows less.
  float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  // 0.5625 is 9/16. A 1080 x 2160 screen has aspect 0.5, so the growth is 1.125; a 1536 x 2048 one
  // has 0.75, and its quotient of 0.75 is raised to 1.
  const float screensGrowth = std::max(0.5625f / aspect, 1.0f);
  const engine::Camera* camera = engine::Camera::main();
  const MainCamera* view = camera ? camera->gameObject().GetComponent<MainCamera>() : nullptr;
  // With no main camera, or one without a MainCamera component, the view counts as not growing and
  // the screens' growth is returned whole.
  return screensGrowth / (view ? view->ViewGrowth() : 1.0f);
}

void UIController::Initialize() {
  instance = this;
  m_InGame->Initialize();
  m_Skins->Initialize();
  m_Main->Show();
  m_InGame->Show();
  m_Win->Hide();
  m_Skins->Hide();
  m_Lose->Hide();
  m_StarLevelPresentation->Hide();
  m_ChestRoom->Hide();
  m_StarLevelWin->Hide();
  m_SettingsMenu->Hide();
  m_MysteryCup->Hide();
  m_Rate->Hide();
}

void UIController::SetupLevel(const data::Level& l, bool isRetry, bool isBossLevel, bool isTutorialLevel,
                              bool isIceCubeTutorial) {
  m_InGame->SetupLevel(l, isRetry, isBossLevel, isTutorialLevel, isIceCubeTutorial);
  m_ValidationPresenter->SetupLevel();
  m_Lose->SetupLevel(l, isRetry);
  // The cup camera is optional, so each use of it is guarded; the screens are not, and must be set
  // before any call.
  if (m_UICupCamera) m_UICupCamera->Setup();
}

// The win screen is prepared whatever the rank, because ToEndScreen later passes it nothing but
// the level index.
void UIController::StartValidation(const data::Rank& rank, const data::IngredientProportions& userProportions,
                                   float grade, int coins) {
  m_ValidationPresenter->StartValidation(rank, grade, coins, userProportions);
  m_Win->Setup(rank, coins);
}

// A routine that ends when the chosen result screen's own sequence ends. In-game inputs go off
// first, on every path, and stay off here; a boss level has its own win screen but shares the
// ordinary lose screen.
engine::Routine UIController::ToEndScreen(const data::Level& level, bool win, float grade,
                                          const data::IngredientProportions& userProportions, bool isBossLevel,
                                          int levelIndex) {
  OnEndSequenceStarted.Raise();
  m_InGame->EnableInputs(false);
  if (win) {
    if (m_UICupCamera) m_UICupCamera->Stop();
    if (isBossLevel)
      co_await m_StarLevelWin->Show(levelIndex);
    else
      co_await m_Win->Win(levelIndex);
    co_return;
  }
  // The cup keeps being filmed until the lose sequence is over.
  co_await m_Lose->Lose(level, grade, userProportions, isBossLevel);
  if (m_UICupCamera) m_UICupCamera->Stop();
}

// Serves a win and a loss alike, so both result screens are hidden. The caller's action goes
// first, so the in-game screen shows only after it has run. The action is moved into the lambda
// because the fade outlives this call.
void UIController::EndScreenToGame(Action inBetweenFadesAction) {
  StartRoutine(BlackFadeInWithAction([this, action = std::move(inBetweenFadesAction)] {
    if (action) action();
    m_Win->Hide();
    m_Lose->Hide();
    m_InGame->Show();
  }));
}

void UIController::EndScreenToStarLevelPresentation(int bossLevelIndex, Action inBetweenFadesAction) {
  FadeToStarLevelPresentation(bossLevelIndex, [this, action = std::move(inBetweenFadesAction)] {
    if (action) action();
    m_Win->Hide();
    m_Lose->Hide();
  });
}

void UIController::StarLevelWinToGame(Action inBetweenFadesAction) {
  FadeToInGame([this, action = std::move(inBetweenFadesAction)] {
    if (action) action();
    m_StarLevelWin->Hide();
  });
}

// The one transition here without a black fade: the presentation's own Hide receives the steps as
// its callback, the caller's action ahead of the in-game screen.
void UIController::StarLevelPresentationToGame(Action action) {
  m_StarLevelPresentation->Hide([this, action = std::move(action)] {
    if (action) action();
    m_InGame->Show(true);
  });
}

// Only the win screen needs hiding; the in-game screen is taken away by EndScreenFadeCompleted.
void UIController::GameToChestRoom() {
  StartRoutine(BlackFadeInWithAction([this] {
    m_Win->Hide();
    m_ChestRoom->Show();
  }));
}

void UIController::ChestRoomToGame(Action inBetweenFadesAction) {
  FadeToInGame([this, action = std::move(inBetweenFadesAction)] {
    if (action) action();
    m_ChestRoom->Hide();
  });
}

void UIController::ChestRoomToStarLevelPresentation(int bossLevelIndex, Action inBetweenFadesAction) {
  FadeToStarLevelPresentation(bossLevelIndex, [this, action = std::move(inBetweenFadesAction)] {
    if (action) action();
    m_ChestRoom->Hide();
  });
}

// The presentation is set up for its level before the fade starts, so the black moment only has to
// show it. The action, which hides the screen being left, runs before that.
void UIController::FadeToStarLevelPresentation(int bossLevelIndex, Action inBetweenFadesAction) {
  m_StarLevelPresentation->SetupLevel(bossLevelIndex);
  StartRoutine(BlackFadeInWithAction([this, action = std::move(inBetweenFadesAction)] {
    if (action) action();
    m_StarLevelPresentation->Show();
  }));
}

void UIController::ShowSecretCup() {
  using data::DataManager;
  const data::BaseSkin* primary = DataManager::GetNextLockedSkinByUnlockMethod(data::SkinUnlockMethod::MysteryBox);
  const data::BaseSkin* secondary = DataManager::GetNextLockedSkinByUnlockMethod(data::SkinUnlockMethod::MysteryBoxPlus);
  // With no locked mystery skin left, primary is null and nothing is unlocked; the cup screen
  // still opens and receives the null.
  if (primary) DataManager::UnlockAndEquipSkin(*primary);
  m_MysteryCup->SetupAndShow(primary, secondary);
  m_Win->EnableInputs(false);  // the win screen stays in view beneath
}

void UIController::HideSecretCup() {
  m_MysteryCup->Hide();
  m_Win->EnableInputs(true);
}

void UIController::ToSkinMenu() {
  m_InGame->Hide();
  m_Skins->Show();
}

void UIController::SkinsToGame() {
  m_Skins->Hide();
  m_InGame->Show();
}

// The in-game screen goes only once the panel covers it, and comes back at once under the panel
// sliding away.
void UIController::OpenSettingsMenu() {
  m_SettingsMenu->SequenceShow([this] { m_InGame->Hide(); });
}

void UIController::CloseSettingsMenu() {
  m_SettingsMenu->SequenceHide();
  m_InGame->Show();
}

void UIController::EndScreenFadeCompleted() { m_InGame->Hide(); }

void UIController::FadeToInGame(Action inBetweenFadesAction) {
  StartRoutine(BlackFadeInWithAction([this, action = std::move(inBetweenFadesAction)] {
    if (action) action();
    m_InGame->Show();
  }));
}

// The action is taken by value so that it lives in the routine across the waits. Touches stay
// blocked for both halves, about one second in all.
engine::Routine UIController::BlackFadeInWithAction(Action inBetweenFadesAction) {
  AddLock(BLACK_FADE_LOCK);
  // Drops a tween still running on the overlay, which would otherwise pull its alpha against the
  // new fade.
  engine::Tweens::Kill(m_BlackOverlay);
  m_BlackOverlay->SetEnabled(true);
  engine::ui::UiTweens::Fade(*m_BlackOverlay, 1, BLACK_FADE_DURATION);
  // The fade is not awaited itself; this wait of the same length is what makes the action run
  // under full black.
  co_await engine::WaitForSeconds{BLACK_FADE_DURATION};
  // A failing step must not leave the screen black and every touch locked out.
  try {
    inBetweenFadesAction();
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
  engine::ui::UiTweens::Fade(*m_BlackOverlay, 0, BLACK_FADE_DURATION);
  co_await engine::WaitForSeconds{BLACK_FADE_DURATION};
  m_BlackOverlay->SetEnabled(false);
  RemoveLock(BLACK_FADE_LOCK);
}

}  // namespace quorvin::mox::ui
