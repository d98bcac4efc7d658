/*
 * Runs tutorials as coroutine scripts that advance one step at a time. A step raises
 * m_TutorialStepInProgress, shows its aids and waits in Co_WaitForStep until an event handler or
 * StopIngredientTutorial lowers the flag. KillTutorial is the shared exit: it stops the script,
 * clears the aids and tells the listeners. The scripts share one mask, one arrow, one exclusive
 * element and one m_StepEnd subscription, all held by the singleton.
 */
#include "ui/TutorialManager.h"

#include <utility>

#include "data/DataManager.h"
#include "data/IngredientFluid.h"
#include "data/Level.h"
#include "data/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "ui/Canvas_SkinMenu.h"
#include "ui/SkinAccessButton.h"
#include "ui/UIController.h"
#include "ui/UnlockSkinButton.h"
#include "ui/ValidationButton.h"

namespace quorvin::mox::ui {

using data::DataManager;
using engine::ui::CanvasGroup;
using engine::ui::RectTransform;

namespace {
constexpr float MASK_FADE_DURATION = 0.8f;
constexpr float STEP_MASK_DELAY = 0.5f;
constexpr float FIRST_LEVEL_DELAY = 3.5f;  // the match-this introduction plays first
constexpr float SECOND_LEVEL_DELAY = 0.5f;
}  // namespace

void TutorialManager::Awake() {
  m_HoleGroup = m_Hole->gameObject().GetComponent<CanvasGroup>();
  // The group's initial alpha is the level every later fade aims for, so it is read before
  // Co_ShowMask first sets it to zero.
  m_DefaultHoleGroupAlpha = m_HoleGroup->alpha();
  HideMask();
  DisableTutorialArrow();
}

void TutorialManager::StartFirstLevelTutorial() { Instance().StartTutorial(Instance().Co_FirstLevelTutorial()); }

void TutorialManager::StartSecondLevelTutorial() { Instance().StartTutorial(Instance().Co_SecondLevelTutorial()); }

void TutorialManager::StartShopTutorial() { Instance().StartTutorial(Instance().Co_ShopTutorial()); }

void TutorialManager::StartTutorial(engine::Routine routine) {
  m_ActiveTutorialRoutine = StartRoutine(std::move(routine));
}

bool TutorialManager::IsTutorialActive() {
  TutorialManager& self = Instance();
  return self.IsRoutineRunning(self.m_ActiveTutorialRoutine);
}

void TutorialManager::KillTutorial() {
  TutorialManager& self = Instance();
  if (!self.m_ActiveTutorialRoutine) return;
  self.StopRoutine(self.m_ActiveTutorialRoutine);
  // Cleared before OnTutorialKilled is raised, so a handler that calls back into this method
  // returns at the guard above instead of recursing.
  self.m_ActiveTutorialRoutine = {};
  // A validation that killed the script before its last step would otherwise run that step's
  // handler on every later validation.
  self.m_StepEnd.Reset();
  HideMask();
  DisableTutorialArrow();
  RemoveExclusiveRaycastability();
  if (OnTutorialKilled.HandlerCount() > 0) {
    OnTutorialKilled.Raise();
    OnTutorialKilled.Clear();
  }
}

// --- mask

void TutorialManager::SetHolePosition(engine::Vec3 position, float size) {
  RectTransform& hole = *Instance().m_Hole;
  hole.SetPosition({position.x, position.y, hole.position().z});
  hole.SetSizeDelta({size, size});
}

void TutorialManager::ShowMaskAfter(float seconds) {
  TutorialManager& self = Instance();
  self.m_ShowMaskRoutine = self.StartRoutine(self.Co_ShowMask(seconds));
}

engine::Routine TutorialManager::Co_ShowMask(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  m_Canvas->SetEnabled(true);
  // HideMask stops this routine but not a fade it has already started. A leftover fade would keep
  // writing the alpha while the new one runs.
  engine::Tweens::Kill(m_HoleGroup);
  m_HoleGroup->SetAlpha(0);
  engine::ui::UiTweens::Fade(*m_HoleGroup, m_DefaultHoleGroupAlpha, MASK_FADE_DURATION);
  // The routine stays alive through the fade, so m_ShowMaskRoutine remains set until the mask is
  // fully in.
  co_await engine::WaitForSeconds{MASK_FADE_DURATION};
  m_ShowMaskRoutine = {};
}

void TutorialManager::HideMask() {
  TutorialManager& self = Instance();
  if (self.m_ShowMaskRoutine) self.StopRoutine(self.m_ShowMaskRoutine);
  self.m_ShowMaskRoutine = {};
  self.m_Canvas->SetEnabled(false);
}

bool TutorialManager::IsMaskShown() { return Instance().m_Canvas->enabled(); }

// --- arrow

void TutorialManager::EnableTutorialArrow(engine::Transform& anchor, bool withHoldText) {
  RectTransform& arrow = *Instance().m_Arrow;
  arrow.SetParent(&anchor, false);
  // Zero in the anchor's space puts the arrow right on the anchor, and as its child it follows
  // when the anchor moves.
  arrow.SetLocalPosition({0, 0, 0});
  arrow.gameObject().SetActive(true);
  Instance().m_HoldText->SetActive(withHoldText);
}

void TutorialManager::DisableTutorialArrow() {
  TutorialManager& self = Instance();
  // Back under the manager, the arrow no longer depends on the anchor's part of the scene.
  self.m_Arrow->SetParent(&self.transform(), false);
  self.m_Arrow->gameObject().SetActive(false);
}

engine::Transform* TutorialManager::ArrowAnchor() {
  TutorialManager& self = Instance();
  // An arrow that is put away still has a parent, the manager, so the active flag has to decide
  // and not the parent.
  if (!self.m_Arrow->gameObject().activeSelf()) return nullptr;
  return self.m_Arrow->parent();
}

// --- exclusive touch

void TutorialManager::SetAsExclusiveRaycastable(RectTransform& t) {
  TutorialManager& self = Instance();
  // Releases the previous element and its lock first, so that two elements are not exempt at the
  // same time.
  if (self.m_ExclusiveRaycastable) RemoveExclusiveRaycastability();
  CanvasGroup* group = t.gameObject().GetComponent<CanvasGroup>();
  if (!group) group = &t.gameObject().AddComponent<CanvasGroup>();
  // The lock works on the groups above; ignoring them is what keeps this element touchable while
  // the rest is off.
  group->SetIgnoreParentGroups(true);
  self.m_ExclusiveRaycastable = group;
  UIController::AddLock(EXCLUSIVE_LOCK);
}

void TutorialManager::RemoveExclusiveRaycastability() {
  CanvasGroup* group = Instance().m_ExclusiveRaycastable.Get();
  if (!group) return;
  group->SetIgnoreParentGroups(false);
  UIController::RemoveLock(EXCLUSIVE_LOCK);
}

// --- steps

void TutorialManager::StartIngredientTutorial(const data::Ingredient& i, int count) {
  // The flag goes up only after the event, so handlers must not complete the step from inside it:
  // the lines below would mark it as running again and the script would keep waiting.
  OnIngredientTutorialStarted.Raise(i, count);
  m_ActiveIngredientTutorial = &i;
  m_TutorialStepInProgress = true;
}

void TutorialManager::StopIngredientTutorial() {
  TutorialManager& self = Instance();
  // The exchange empties the pointer before the event is raised, so a second call, or one during a
  // step without an ingredient, announces no completion. The flag is lowered in either case.
  if (const data::Ingredient* ingredient = std::exchange(self.m_ActiveIngredientTutorial, nullptr))
    OnIngredientTutorialCompleted.Raise(*ingredient);
  self.m_TutorialStepInProgress = false;
}

void TutorialManager::StartRectTransformMaskTutorial(RectTransform& t, float size) {
  SetHolePosition(t.position(), size);
  ShowMaskAfter(STEP_MASK_DELAY);
  m_TutorialStepInProgress = true;
}

// Clears every aid, including those the step did not use, so that all event-driven steps can end
// through the same call.
void TutorialManager::EndTutorialStep() {
  RemoveExclusiveRaycastability();
  HideMask();
  DisableTutorialArrow();
  m_TutorialStepInProgress = false;
}

// Returns at once if the flag is already down, so a step has to raise it before awaiting this.
engine::Routine TutorialManager::Co_WaitForStep() {
  while (m_TutorialStepInProgress) co_await engine::NextFrame{};
}

// --- scripts

void TutorialManager::KillOnValidation() {
  m_KillOnValidation = ValidationButton::OnValidationIntent.Subscribe([] { KillTutorial(); });
  // Dropped with the other handlers of the kill.
  m_CleanUpOnKill = OnTutorialKilled.Subscribe([this] { m_KillOnValidation.Reset(); });
}

engine::Routine TutorialManager::Co_ValidationStep() {
  // This raises the step flag, so it has to come before the wait below.
  StartRectTransformMaskTutorial(*m_LevelValidationButton, DEFAULT_HOLE_SIZE);
  EnableTutorialArrow(*m_LevelValidationAnchor, false);
  m_StepEnd = ValidationButton::OnValidationIntent.Subscribe([this] { EndTutorialStep(); });
  co_await Co_WaitForStep();
  m_StepEnd.Reset();
  // A script that runs to its end also leaves through the kill, so OnTutorialKilled handlers run
  // on completion as well as on an abort. Nothing may follow this call, because it stops the very
  // routine it is made from.
  KillTutorial();
}

engine::Routine TutorialManager::Co_FirstLevelTutorial() {
  co_await engine::WaitForSeconds{FIRST_LEVEL_DELAY};
  // Subscribed after the opening delay, so a validation during that delay does not end the script.
  KillOnValidation();
  // The returned handle stays in the coroutine frame, so it lasts across the waits during which
  // references taken through it are used.
  const auto level0 = DataManager::GetLevel(0);
  const data::Level& level = *level0;
  const data::IngredientTopping& topping = *level.ToppingsIngredients.front();
  // The level's Toppings value is the index into the topping's quantities, and the entry found
  // there is the number of pieces to pour.
  StartIngredientTutorial(topping, topping.Quantities()->at(static_cast<int>(level.Toppings)));
  co_await Co_WaitForStep();
  const data::IngredientFluid& fluid = *level.FluidRecipe->Fluids.front().Fluid;
  StartIngredientTutorial(fluid, fluid.MaxAmount());
  co_await Co_WaitForStep();
  co_await Co_ValidationStep();
}

engine::Routine TutorialManager::Co_SecondLevelTutorial() {
  co_await engine::WaitForSeconds{SECOND_LEVEL_DELAY};
  KillOnValidation();
  const auto level1 = DataManager::GetLevel(1);
  const data::Level& level = *level1;
  const auto& proportions = level.FluidRecipe->Fluids;
  const data::IngredientFluid& first = *proportions.at(0).Fluid;
  // Both fluids are asked for half of the first one's maximum, rounded down: a maximum of 9 gives
  // 4 of each.
  const int half = first.MaxAmount() / 2;
  StartIngredientTutorial(first, half);
  co_await Co_WaitForStep();
  StartIngredientTutorial(*proportions.at(1).Fluid, half);
  co_await Co_WaitForStep();
  co_await Co_ValidationStep();
}

// No mask after the first step: the arrow and the exclusive touch guide the player through the shop.
engine::Routine TutorialManager::Co_ShopTutorial() {
  while (m_HomeScreen && m_HomeScreen->activeInHierarchy()) co_await engine::NextFrame{};
  // The handler is in place before the button becomes touchable, so the player's first tap already
  // counts.
  m_StepEnd = SkinAccessButton::OnAccessIntent.Subscribe([this] { EndTutorialStep(); });
  SetAsExclusiveRaycastable(*m_ShopButton);
  StartRectTransformMaskTutorial(*m_ShopButton, DEFAULT_HOLE_SIZE);
  EnableTutorialArrow(*m_ShopButtonAnchor, false);
  co_await Co_WaitForStep();

  // Assigning m_StepEnd replaces the previous step's handler, so opening the shop no longer ends a
  // step.
  m_StepEnd = UnlockSkinButton::OnRouletteTriggered.Subscribe([this] { EndTutorialStep(); });
  SetAsExclusiveRaycastable(*m_UnlockRandom);
  // Raised before the slide, so a roulette triggered while the panel is still moving is not lost:
  // the wait below then returns at once.
  m_TutorialStepInProgress = true;
  co_await engine::WaitForSeconds{Canvas_SkinMenu::SLIDE_DURATION};  // the arrow shows once the panel is in
  EnableTutorialArrow(*m_UnlockRandomAnchor, false);
  co_await Co_WaitForStep();

  // This step shows no aids and only waits for the roulette's result. The previous EndTutorialStep
  // lowered the flag, so it is raised again here.
  m_TutorialStepInProgress = true;
  m_StepEnd = data::PlayerData::OnSkinUnlocked.Subscribe([this](const std::string&) { EndTutorialStep(); });
  co_await Co_WaitForStep();

  m_StepEnd = Canvas_SkinMenu::OnCloseIntent.Subscribe([this] { EndTutorialStep(); });
  // The roulette step gave up its exclusive touch when it ended, so the close button has to claim
  // it anew.
  SetAsExclusiveRaycastable(*m_CloseShop);
  m_TutorialStepInProgress = true;
  EnableTutorialArrow(*m_CloseShopAnchor, false);
  co_await Co_WaitForStep();
  m_StepEnd.Reset();
  KillTutorial();
}

}  // namespace quorvin::mox::ui
