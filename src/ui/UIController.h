#pragma once
#include <functional>
#include <vector>
#include <string>

#include "data/Level.h"
#include "data/Rank.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/fwd.h"
#include "gameplay/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::ui {

// The screen flow: the only place where one screen is swapped for another, along a fixed graph of
// transitions, most of them through a black fade. It also owns the game-wide input lock: while any
// named lock is held, no screen below the controller's object takes touches.
class UIController final : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  // The end-of-level sequence begins.
  static inline engine::Event<> OnEndSequenceStarted;
  // The coin picture inside rich text.
  static constexpr const char* COIN_SPRITE_TAG = "<sprite name=\"Coin\">";
  // Seconds of each half of the black fade.
  static constexpr float BLACK_FADE_DURATION = 0.5f;
  static constexpr const char* BLACK_FADE_LOCK = "BlackFadeIn";

  static inline UIController* instance = nullptr;

  UICupCamera* m_UICupCamera = nullptr;
  Canvas_InGame* m_InGame = nullptr;
  ValidationPresenter* m_ValidationPresenter = nullptr;  // on the in-game screen
  Canvas_StarLevelPresentation* m_StarLevelPresentation = nullptr;
  Canvas_StarLevelWin* m_StarLevelWin = nullptr;
  Canvas_ChestRoom* m_ChestRoom = nullptr;
  Canvas_MysteryCup* m_MysteryCup = nullptr;
  Canvas_SettingsMenu* m_SettingsMenu = nullptr;
  Canvas_Rate* m_Rate = nullptr;
  Canvas_SkinMenu* m_Skins = nullptr;
  Canvas_Win* m_Win = nullptr;
  Canvas_Lose* m_Lose = nullptr;
  Canvas_Main* m_Main = nullptr;
  engine::ui::Image* m_BlackOverlay = nullptr;  // over every screen; enabled only during a fade

  // A set of names: taking a held name again changes nothing, and one release frees it.
  static void AddLock(const std::string& lockName);
  static void RemoveLock(const std::string& lockName);
  static bool IsLocked() { return !s_Locks.empty(); }
  // A lock other than `lockName` is held.
  static bool IsLockedExcept(const std::string& lockName);
  // How much larger than on the 1080 x 1920 reference the play scene is drawn against the screens' UI
  // units: the result screens' cup picture starts that much larger, over the cup it replaces. 1 while
  // the main camera keeps the scene's size (MainCamera); a camera of fixed height makes it grow with
  // taller screens (1.25 on 1080 x 2400).
  static float ExpandFactor();

  // The home screen over a ready in-game screen, every other screen hidden.
  void Initialize();
  void SetupLevel(const data::Level& l, bool isRetry, bool isBossLevel, bool isTutorialLevel, bool isIceCubeTutorial);
  void StartValidation(const data::Rank& rank, const data::IngredientProportions& userProportions, float grade,
                       int coins);
  // The end-of-level sequence; the caller waits for it. The level and the proportions are read
  // before the first wait.
  engine::Routine ToEndScreen(const data::Level& level, bool win, float grade,
                              const data::IngredientProportions& userProportions, bool isBossLevel, int levelIndex);

  // Transitions asked for by the game controller. Each action runs once, while the screen is black.
  void EndScreenToGame(Action inBetweenFadesAction);
  void EndScreenToStarLevelPresentation(int bossLevelIndex, Action inBetweenFadesAction);
  void StarLevelWinToGame(Action inBetweenFadesAction);
  void StarLevelPresentationToGame(Action action);
  void GameToChestRoom();
  void ChestRoomToGame(Action inBetweenFadesAction);
  void ChestRoomToStarLevelPresentation(int bossLevelIndex, Action inBetweenFadesAction);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ToSkinMenu();
  void SkinsToGame();
  void OpenSettingsMenu();
  // The mystery gauge is full: the next mystery skin is given at once, the bonus one offered.
  void ShowSecretCup();
  void HideSecretCup();
  void CloseSettingsMenu();
  // A result screen's background is opaque: the in-game screen below can go.
  void EndScreenFadeCompleted();
  // Blocks input, fades to black, runs the step, fades back.
  engine::Routine BlackFadeInWithAction(Action inBetweenFadesAction);
  void FadeToInGame(Action inBetweenFadesAction);
  void FadeToStarLevelPresentation(int bossLevelIndex, Action inBetweenFadesAction);
  static void ApplyLocks();

  // A few at a time; a list keeps its room, where a set would allocate a node per lock.
  static inline std::vector<std::string> s_Locks;
  static inline engine::Ref<engine::ui::CanvasGroup> s_MainGroup;
  engine::SubscriptionBag m_Subscriptions;
};

}  // namespace quorvin::mox::ui
