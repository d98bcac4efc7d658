#pragma once
// Teaches the game by pointing at one thing at a time: a darkening mask with a hole, an arrow (with a
// "hold" caption for the dispensers), and an exclusive-touch mode in which one UI element is the only
// one the player can touch. Three scripted tutorials use them: the first level (a topping, a fluid,
// validate), the second level (two fluids, validate) and the shop (open it, buy a roulette, wait for
// the unlock, close it). The dispensers and their buttons carry out the ingredient steps.
#include "data/Ingredient.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/fwd.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/fwd.h"
#include "toolkit/patterns/ProtectedSingletonBehaviour.h"

namespace quorvin::mox::ui {

class TutorialManager final : public nimbrel::patterns::ProtectedSingletonBehaviour<TutorialManager> {
 public:
  // Side of the hole of every step, in UI units.
  static constexpr float DEFAULT_HOLE_SIZE = 1400;
  static constexpr const char* EXCLUSIVE_LOCK = "ExclusiveTutorial";

  // An ingredient step begins: the dispenser counts that many pieces of it, its button points.
  static inline engine::Event<const data::Ingredient&, int> OnIngredientTutorialStarted;
  static inline engine::Event<const data::Ingredient&> OnIngredientTutorialCompleted;
  // One-shot: every handler is dropped after each raise.
  static inline engine::Event<> OnTutorialKilled;

  engine::ui::Canvas* m_Canvas = nullptr;       // the mask; enabled only while it shows
  engine::ui::RectTransform* m_Hole = nullptr;  // its group fades the mask in
  engine::ui::RectTransform* m_Arrow = nullptr;
  engine::GameObject* m_HoldText = nullptr;  // caption beside the arrow
  engine::ui::RectTransform* m_LevelValidationButton = nullptr;
  engine::Transform* m_LevelValidationAnchor = nullptr;
  engine::ui::RectTransform* m_ShopButton = nullptr;
  engine::Transform* m_ShopButtonAnchor = nullptr;
  engine::ui::RectTransform* m_UnlockRandom = nullptr;  // the cheap roulette page's unlock button
  engine::Transform* m_UnlockRandomAnchor = nullptr;
  engine::ui::RectTransform* m_CloseShop = nullptr;
  engine::Transform* m_CloseShopAnchor = nullptr;
  // The home screen covers the game at start, under the same input lock: the shop tutorial waits
  // until it has gone, or its exclusive touch would keep the start button from the player.
  engine::GameObject* m_HomeScreen = nullptr;

  // Each starts its script and remembers it as the active one (a running one is not stopped).
  static void StartFirstLevelTutorial();
  static void StartSecondLevelTutorial();
  static void StartShopTutorial();
  // Only while a script is active: stops it, clears mask, arrow and exclusive touch, raises
  // OnTutorialKilled. The step's own handler goes too, so a later event runs nothing of it.
  static void KillTutorial();

  // World x and y of `position`; the hole keeps its z. `size` in UI units.
  static void SetHolePosition(engine::Vec3 position, float size);
  // The mask fades in after `seconds` (a pending one is not stopped); HideMask stops it.
  static void ShowMaskAfter(float seconds);
  static void HideMask();

  static void EnableTutorialArrow(engine::Transform& anchor, bool withHoldText);
  static void DisableTutorialArrow();

  // While set, the "ExclusiveTutorial" lock switches every other element off.
  static void SetAsExclusiveRaycastable(engine::ui::RectTransform& t);
  static void RemoveExclusiveRaycastability();

  // The dispenser has poured the pieces the running ingredient step asked for.
  static void StopIngredientTutorial();

  // For the built-in player and the tests.
  static bool IsTutorialActive();
  static bool IsMaskShown();
  // Where the arrow points now; null while it is put away.
  static engine::Transform* ArrowAnchor();

 protected:
  void Awake() override;

 private:
  void StartTutorial(engine::Routine routine);
  void StartIngredientTutorial(const data::Ingredient& i, int count);
  void StartRectTransformMaskTutorial(engine::ui::RectTransform& t, float size);
  void EndTutorialStep();
  // Validating from now on ends the script.
  void KillOnValidation();
  // The script's last step: the hole and the arrow on validate, and the kill.
  engine::Routine Co_ValidationStep();
  engine::Routine Co_WaitForStep();
  engine::Routine Co_ShowMask(float seconds);
  engine::Routine Co_FirstLevelTutorial();
  engine::Routine Co_SecondLevelTutorial();
  engine::Routine Co_ShopTutorial();

  float m_DefaultHoleGroupAlpha = 1;
  const data::Ingredient* m_ActiveIngredientTutorial = nullptr;
  engine::RoutineId m_ShowMaskRoutine;
  engine::ui::CanvasGroup* m_HoleGroup = nullptr;
  engine::RoutineId m_ActiveTutorialRoutine;
  bool m_TutorialStepInProgress = false;
  engine::Ref<engine::ui::CanvasGroup> m_ExclusiveRaycastable;
  engine::Subscription m_KillOnValidation;
  engine::Subscription m_CleanUpOnKill;
  engine::Subscription m_StepEnd;  // what ends the running step
};

}  // namespace quorvin::mox::ui
