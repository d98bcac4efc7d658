/*
 * Turns the player's choices and the end of a cup into level changes. Awake ties the screens' and
 * the cup's events to the flow methods, several of which hand the screen flow a callback that sets
 * up the next level. Normal and boss levels meet in SetupLevel, which stores m_ActiveLevel;
 * StartValidation scores the cup against it, and Co_AfterValidation then moves the record or the
 * boss sub-level on. m_IsBossLevel picks the branch there, while SetupLevel passes m_IsRetry to
 * the UI, so the flow methods set it before their callback can run.
 */
#include "core/GameController.h"

#include <exception>
#include <string>
#include <utility>

#include "analytics/AnalyticsManager.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/Conveyor.h"
#include "gameplay/Cup.h"
#include "gameplay/FluidDispenser.h"
#include "gameplay/FluidHolder.h"
#include "gameplay/MainCamera.h"
#include "gameplay/PowerupManager.h"
#include "publisher/PimloManager.h"
#include "ui/Canvas_ChestRoom.h"
#include "ui/Canvas_StarLevelPresentation.h"
#include "ui/Canvas_StarLevelWin.h"
#include "ui/Canvas_Lose.h"
#include "ui/Canvas_SettingsMenu.h"
#include "ui/Canvas_SkinMenu.h"
#include "ui/Canvas_Win.h"
#include "ui/TutorialManager.h"
#include "ui/UIController.h"
#include "ui/ValidationButton.h"

namespace quorvin::mox::core {

using analytics::AnalyticsManager;
using data::DataManager;
using ui::UIController;

void GameController::Awake() {
  if (auto* tweens = engine::TweenManager::Current()) tweens->SetCapacity({TWEEN_CAPACITY, SEQUENCE_CAPACITY});
  instance = this;
  // The handlers capture `this`, so none may run once the controller is gone. A cup going out of
  // bounds is judged exactly like one handed in with the button.
  m_Subscriptions += Cup::OnOutOfBounds.Subscribe([this] { StartValidation(); });
  m_Subscriptions += ui::ValidationButton::OnValidationIntent.Subscribe([this] { StartValidation(); });
  m_Subscriptions += ui::Canvas_ChestRoom::OnNextIntent.Subscribe([this] { PostChestRoom(); });
  m_Subscriptions += ui::Canvas_StarLevelPresentation::OnStartIntent.Subscribe([this] { StartBossLevel(); });
  m_Subscriptions += ui::Canvas_StarLevelWin::OnNextIntent.Subscribe([this] { StarLevelWinToGame(); });
  // Closing the settings starts the level afresh, as a normal level.
  m_Subscriptions += ui::Canvas_SettingsMenu::OnCloseIntent.Subscribe([this] { SetupNormalLevel(m_ActiveLevel); });
  // Back from the shop the level starts again, with the cup in its newly equipped skin.
  m_Subscriptions += ui::Canvas_SkinMenu::OnCloseIntent.Subscribe([this] { SetupNormalLevel(m_ActiveLevel); });
  m_Subscriptions += ui::Canvas_Lose::OnRetryIntent.Subscribe([this] { RetryFlow(); });
  m_Subscriptions += ui::Canvas_Lose::OnBossLevelGiveUpIntent.Subscribe([this] { NextNormalLevel(); });
  m_Subscriptions += ui::Canvas_Lose::OnLevelSkipped.Subscribe([this] { NextNormalLevel(); });
  m_Subscriptions += ui::Canvas_Lose::OnBossLevelRetried.Subscribe([this] { BossRetryFlow(); });
  m_Subscriptions += ui::Canvas_Win::OnNextLevelIntent.Subscribe([this] { NextNormalLevel(); });
  m_Subscriptions += ui::Canvas_Win::OnStarLevelIntent.Subscribe([this] { ToStarLevelPresentation(); });
  m_Subscriptions += ui::Canvas_Win::OnChestRoomIntent.Subscribe([this] { GameToChestRoom(); });
}

void GameController::OnDestroy() {
  // A newer controller's Awake may already have taken `instance`; the check keeps the older one's
  // end from clearing it.
  if (instance == this) instance = nullptr;
}

void GameController::Start() {
  Initialize();
  // This branch sets up no level, so m_ActiveLevel is still null and StartValidation would only
  // warn and return.
  if (DataManager::PlayerData().PendingBossLevel) {
    // The player left while a boss level was due.
    ToStarLevelPresentation();
    return;
  }
  SetupNormalLevel(DataManager::GetPlayerCurrentLevel());
  m_IsBossLevel = false;
}

void GameController::Initialize() {
  AnalyticsManager::Initialize();
  m_UIController->Initialize();
}

void GameController::SetupNormalLevel(std::shared_ptr<const data::Level> l) {
  AnalyticsManager::LogNormalLevelStart(DataManager::PlayerData().Level);
  // The conveyor's mode comes before SetupLevel, which then gives the conveyor this level's speed
  // factor.
  m_Conveyor->Setup(false);
  SetupLevel(std::move(l), false);
}

void GameController::SetupBossLevel(std::shared_ptr<const BossLevel> l) {
  data::PlayerData& record = DataManager::PlayerData();
  AnalyticsManager::LogBossLevelStart(record.BossLevel);
  record.UsePendingBossLevel();
  // Kept for Co_AfterValidation, which walks the remaining sub-levels. The list needs at least one
  // entry, as at(0) throws on an empty one.
  m_ActiveBossLevel = std::move(l);
  m_BossSubLevel = 0;
  m_IsBossLevel = true;
  m_Conveyor->Setup(true);
  SetupLevel(m_ActiveBossLevel->Levels.at(0), true);
}

void GameController::SetupLevel(std::shared_ptr<const data::Level> l, bool isBossLevel) {
  const int level = DataManager::PlayerData().Level;
  // The shop tutorial goes first: at level index 2 the ice-cube flag is set only when the shop
  // tutorial is not due.
  const bool isIceCubeTutorial = !DataManager::ShouldSeeShopTutorial() && level == 2;
  // Stored first, since the UI and the conveyor get their values through m_ActiveLevel below. `l`
  // is taken by value, so RetryFlow can hand in m_ActiveLevel itself and the level stays alive
  // while the member is replaced.
  m_ActiveLevel = std::move(l);
  m_FluidDispenser->SetupLevel(isBossLevel);
  m_UIController->SetupLevel(*m_ActiveLevel, m_IsRetry, isBossLevel, level < 2, isIceCubeTutorial);
  m_Cup->SetupLevel(isBossLevel);
  m_PowerupManager->SetupLevel(isBossLevel);
  m_MainCamera->Setup(isBossLevel);
  m_Conveyor->SetSpeedFactor(m_ActiveLevel->SpeedFactor);
  StartTutorials(level);
}

void GameController::StartTutorials(int level) {
  using ui::TutorialManager;
  if (level == 0) {
    TutorialManager::StartFirstLevelTutorial();
  } else if (level == 1) {
    TutorialManager::StartSecondLevelTutorial();
  } else if (DataManager::ShouldSeeShopTutorial()) {
    TutorialManager::StartShopTutorial();
  }
}

void GameController::Score(Validation& v) {
  // Fills v.inCup directly and the rest into m_Score. Coins and rank are looked up from the grade,
  // so they come last.
  m_Cup->FluidHolder().ComputeScore(*m_ActiveLevel, v.inCup, m_Score);
  v.nearestFluidRecipe = m_Score.nearestFluidRecipe;
  v.userProportions = m_Score.userProportions;
  v.grade = m_Score.grade;
  v.coins = DataManager::GetGold(v.grade);
  v.rank = DataManager::GetRank(v.grade);
}

void GameController::StartValidation() {
  if (!m_ActiveLevel) {
    engine::Log::Warning("[GameController] No level is set up to validate. Skipping");
    return;
  }
  // Taken before anything can fail, and released on every way out, so a failed validation never
  // leaves the player locked out of the screens.
  UIController::AddLock(VALIDATION_LOCK);
  try {
    m_PowerupManager->Clear();
    Score(m_Scored);
    m_UIController->StartValidation(m_Scored.rank, m_Scored.userProportions, m_Scored.grade, m_Scored.coins);
    // The coroutine holds a reference, so it gets this copy and not m_Scored, which the next Score
    // overwrites. A throw before this line leaves the earlier result in place.
    m_LastValidation = m_Scored;
    m_ValidationRoutine = StartRoutine(Co_StartValidation(*m_LastValidation));
    // A routine that could not start (logged) never releases the lock itself.
    if (!m_ValidationRoutine) UIController::RemoveLock(VALIDATION_LOCK);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[GameController] Validation failed: ") + e.what());
    UIController::RemoveLock(VALIDATION_LOCK);
  }
}

engine::Routine GameController::Co_StartValidation(const Validation& v) {
  try {
    // Waiting for the cup first keeps the record unchanged until its sequence has ended. The
    // recipe pointer must not be null here.
    co_await m_Cup->StartValidation(v.nearestFluidRecipe->ResultingColor, v.rank.IsWin);
    co_await Co_AfterValidation(v);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[GameController] Validation failed: ") + e.what());
  }
  UIController::RemoveLock(VALIDATION_LOCK);
}

engine::Routine GameController::Co_AfterValidation(const Validation& v) {
  data::PlayerData& record = DataManager::PlayerData();
  // Read before the progress moves on.
  const int levelIndex = m_IsBossLevel ? record.BossLevel : record.Level;
  const bool win = v.rank.IsWin;
  if (m_IsBossLevel) {
    const auto& subLevels = m_ActiveBossLevel->Levels;
    // With three sub-levels, a win at index 0 or 1 goes on without an end screen; a win at index
    // 2, or a loss at any index, falls through to it.
    if (win && m_BossSubLevel + 1 < static_cast<int>(subLevels.size())) {
      co_await m_Cup->NextBossSubLevel();
      ++m_BossSubLevel;
      // Calls SetupLevel directly, because SetupBossLevel would log another start and go back to
      // sub-level 0.
      SetupLevel(subLevels.at(static_cast<std::size_t>(m_BossSubLevel)), true);
      co_return;
    }
    const data::Level& played = *subLevels.at(static_cast<std::size_t>(m_BossSubLevel));
    if (win) {
      AnalyticsManager::LogBossLevelCompleted(record.Level);
      co_await m_UIController->ToEndScreen(played, true, v.grade, v.userProportions, true, levelIndex);
      record.NextBossLevel();
    } else {
      AnalyticsManager::LogBossLevelFailed(record.Level);
      co_await m_UIController->ToEndScreen(played, false, v.grade, v.userProportions, true, levelIndex);
    }
    co_return;
  }
  if (win) {
    AnalyticsManager::LogNormalLevelCompleted(record.Level);
    // Tested on the index just won, before the record moves on: 3 % 4 and 7 % 4 give 3, so the
    // fourth and eighth levels make a boss level due, while 4 % 4 gives 0.
    if (record.Level % LEVELS_PER_BOSS_LEVEL == LEVELS_PER_BOSS_LEVEL - 1) record.SetPendingBossLevel();
    // Saved before the result screen, so leaving the game there keeps the progress.
    record.NextLevel();
  } else {
    AnalyticsManager::LogNormalLevelFailed(record.Level);
  }
  co_await m_UIController->ToEndScreen(*m_ActiveLevel, win, v.grade, v.userProportions, false, levelIndex);
}

void GameController::RetryFlow() {
  // SetupLevel reads the flag when the callback runs. The same level object is replayed, not one
  // asked from DataManager again.
  m_IsRetry = true;
  m_UIController->EndScreenToGame([this] { SetupNormalLevel(m_ActiveLevel); });
}

void GameController::BossRetryFlow() {
  // Play resumes through StartBossLevel, whose set-up returns m_BossSubLevel to 0, so a loss at
  // sub-level 2 replays the boss level from its start.
  m_IsRetry = true;
  m_UIController->EndScreenToStarLevelPresentation(DataManager::PlayerData().BossLevel, nullptr);
}

void GameController::NextNormalLevel() {
  // Also reached when a boss level is given up: with m_IsBossLevel left on, the next cup would be
  // judged as a boss sub-level.
  m_IsRetry = false;
  m_IsBossLevel = false;
  m_UIController->EndScreenToGame([this] { SetupNormalLevel(DataManager::GetPlayerCurrentLevel()); });
}

void GameController::ToStarLevelPresentation() {
  m_UIController->EndScreenToStarLevelPresentation(DataManager::PlayerData().BossLevel, nullptr);
}

void GameController::StartBossLevel() {
  m_UIController->StarLevelPresentationToGame([this] { SetupBossLevel(DataManager::GetPlayerCurrentBossLevel()); });
}

void GameController::GameToChestRoom() {
  // Every key is used up on the way in.
  DataManager::PlayerData().SpendKeys();
  m_UIController->GameToChestRoom();
}

void GameController::StarLevelWinToGame() {
  m_IsBossLevel = false;
  m_UIController->StarLevelWinToGame([this] { SetupNormalLevel(DataManager::GetPlayerCurrentLevel()); });
}

void GameController::PostChestRoom() {
  if (auto* pimlo = publisher::PimloManager::instance) pimlo->OnHideMSG("load_msg");
  m_IsRetry = false;
  // A boss level that is due goes ahead of the next normal level; the chest room only delays it.
  if (DataManager::PlayerData().PendingBossLevel) {
    m_UIController->ChestRoomToStarLevelPresentation(DataManager::PlayerData().BossLevel, nullptr);
    return;
  }
  m_UIController->ChestRoomToGame([this] { SetupNormalLevel(DataManager::GetPlayerCurrentLevel()); });
}

}  // namespace quorvin::mox::core
