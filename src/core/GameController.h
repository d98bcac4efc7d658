#pragma once
// Runs the game's flow: starts the player's level when the scene starts, sets every level and boss
// sub-level up across the play objects, validates the cup, and answers the player's choices on the
// result screens by asking the screen flow for the way there. A boss level falls due after every
// fourth won level.
#include <memory>
#include <optional>

#include "data/BossLevel.h"
#include "data/FluidRecipe.h"
#include "data/Level.h"
#include "data/Rank.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "gameplay/ScoreComputation.h"
#include "gameplay/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::core {

// What one validation found: the drink the cup resembles, what was poured and how it ranks.
struct Validation {
  const data::FluidRecipe* nearestFluidRecipe = nullptr;
  ScoreComputation::CatalogCounts inCup;  // the pieces that were scored, per catalog ingredient
  data::IngredientProportions userProportions;
  float grade = 0;
  data::Rank rank;
  int coins = 0;
};

class GameController final : public engine::Behaviour {
 public:
  static constexpr const char* VALIDATION_LOCK = "Validation";
  // A boss level falls due after the won normal level whose index leaves this remainder.
  static constexpr int LEVELS_PER_BOSS_LEVEL = 4;
  static constexpr int TWEEN_CAPACITY = 500;
  static constexpr int SEQUENCE_CAPACITY = 50;

  static inline GameController* instance = nullptr;

  FluidDispenser* m_FluidDispenser = nullptr;
  Cup* m_Cup = nullptr;
  ui::UIController* m_UIController = nullptr;
  PowerupManager* m_PowerupManager = nullptr;
  Conveyor* m_Conveyor = nullptr;
  MainCamera* m_MainCamera = nullptr;

  void SetupNormalLevel(std::shared_ptr<const data::Level> l);
  void SetupBossLevel(std::shared_ptr<const BossLevel> l);
  // Scores the cup and runs the validation sequence under the "Validation" input lock.
  void StartValidation();

  // The player's choices on the result and menu screens.
  void RetryFlow();
  void BossRetryFlow();
  void NextNormalLevel();
  void ToStarLevelPresentation();
  void StartBossLevel();
  void GameToChestRoom();
  void StarLevelWinToGame();
  void PostChestRoom();

  // The level or boss sub-level being played; null before the first set-up.
  const std::shared_ptr<const data::Level>& ActiveLevel() const { return m_ActiveLevel; }
  bool IsRetry() const { return m_IsRetry; }
  bool IsBossLevel() const { return m_IsBossLevel; }
  int BossSubLevel() const { return m_BossSubLevel; }
  bool IsValidating() const { return IsRoutineRunning(m_ValidationRoutine); }
  // What the latest validation found; empty before the first one.
  const std::optional<Validation>& LastValidation() const { return m_LastValidation; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Initialize();
  void SetupLevel(std::shared_ptr<const data::Level> l, bool isBossLevel);
  // The first two levels teach pouring; a later one the shop, once the player can pay for a roulette.
  static void StartTutorials(int level);
  // Scores the cup into `v`, whose room is kept; throws when the catalog has no rank for the grade.
  void Score(Validation& v);
  // The cup's scan, then Co_AfterValidation; the "Validation" lock is released however it ends.
  // `validation` is the last one, which stays until the next validation starts.
  engine::Routine Co_StartValidation(const Validation& validation);
  // The progress in the record and the result screen, or the next boss sub-level.
  engine::Routine Co_AfterValidation(const Validation& validation);

  std::shared_ptr<const data::Level> m_ActiveLevel;
  std::shared_ptr<const BossLevel> m_ActiveBossLevel;
  bool m_IsRetry = false;
  bool m_IsBossLevel = false;
  int m_BossSubLevel = 0;
  engine::RoutineId m_ValidationRoutine;
  std::optional<Validation> m_LastValidation;
  // Scratch kept from one validation to the next, so scoring allocates nothing once warm.
  Validation m_Scored;
  ScoreComputation::Result m_Score;
  engine::SubscriptionBag m_Subscriptions;
};

}  // namespace quorvin::mox::core
