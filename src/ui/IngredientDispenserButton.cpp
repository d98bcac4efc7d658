/*
 * Turns presses on a dispenser button into static dispense and stop events, and shows the
 * ingredient's look on its face. Initialize sets the active ingredient, which presses report and
 * tutorial events are matched against. While a tutorial is pending, a press clears the arrow and
 * mask and a release brings them back, until the tutorial is completed or killed.
 */
#include "ui/IngredientDispenserButton.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "toolkit/localization/LocalizationTools.h"
#include "ui/PointerUpDownButton.h"
#include "ui/SolidIngredientPicture.h"
#include "ui/TutorialManager.h"

namespace quorvin::mox::ui {

using data::Ingredient;

void IngredientDispenserButton::Awake() {
  auto* button = GetComponent<PointerUpDownButton>();
  if (!button) throw std::logic_error("[IngredientDispenserButton] " + name() + " has no PointerUpDownButton");
  m_Subscriptions += button->OnPointerDownEvent.Subscribe([this] { StartDispenseIngredient(); });
  m_Subscriptions += button->OnPointerUpEvent.Subscribe([this] { StopDispenseIngredient(); });
  // The tutorial events are static and reach every subscribed button, so each handler checks
  // whether the ingredient is its own.
  m_Subscriptions += TutorialManager::OnIngredientTutorialStarted.Subscribe(
      [this](const Ingredient& ingredient, int) { StartTutorial(ingredient); });
  m_Subscriptions += TutorialManager::OnIngredientTutorialCompleted.Subscribe(
      [this](const Ingredient& ingredient) { StopTutorial(ingredient); });
}

void IngredientDispenserButton::Initialize(const Ingredient& ingredient) {
  // Keeps the address, not a copy: the ingredient must outlive its use here, and tutorials match
  // by that same address.
  m_ActiveIngredient = &ingredient;
  m_BackgroundTexture->SetColor(ingredient.UIPrimaryColor);
  m_Shadow->SetColor(ingredient.UISecondaryColor);
  m_TutorialText->gameObject().SetActive(false);
  Ingredient::Type type = ingredient.IngredientType();
  // A fluid shows the scrolling texture and a solid shows the sprite. Both branches set both
  // pictures, so a button can be dressed again for the other kind.
  if (type == Ingredient::Type::Fluid) {
    m_ScrollingWaterTexture->SetColor(ingredient.IngredientColor);
    m_ScrollingWaterTexture->gameObject().SetActive(true);
    m_IngredientTexture->SetEnabled(false);
    return;
  }
  m_ScrollingWaterTexture->gameObject().SetActive(false);
  ShowSolidIngredient(*m_IngredientTexture, ingredient, {m_SolidCircleSprite, m_SolidSquareSprite, m_IceCubeSprite},
                      "IngredientDispenserButton");
}

void IngredientDispenserButton::StartDispenseIngredient() {
  // The finger on the button is guide enough while it pours.
  if (m_PendingTutorial) {
    TutorialManager::DisableTutorialArrow();
    TutorialManager::HideMask();
  }
  // No intent goes out until Initialize has set an ingredient.
  if (m_ActiveIngredient) OnIngredientDispenseIntent.Raise(*m_ActiveIngredient);
}

void IngredientDispenserButton::StopDispenseIngredient() {
  // The press left the flag set, so the arrow returns at once and the mask after its delay.
  if (m_PendingTutorial) PointTutorial();
  OnIngredientStopDispenseIntent.Raise();
}

void IngredientDispenserButton::StartTutorial(const Ingredient& ingredient) {
  if (&ingredient != m_ActiveIngredient) return;
  m_TutorialKilled = TutorialManager::OnTutorialKilled.Subscribe([this] { KillTutorial(); });
  TutorialManager::SetHolePosition(transform().position() + engine::Vec3{0, TUTORIAL_HOLE_RISE, 0},
                                   TutorialManager::DEFAULT_HOLE_SIZE);
  PointTutorial();
  m_PendingTutorial = true;
}

void IngredientDispenserButton::PointTutorial() {
  TutorialManager::EnableTutorialArrow(*m_TutorialArrowAnchor, true);
  TutorialManager::ShowMaskAfter(SHOW_TUTORIAL_HOLE_DELAY);
}

void IngredientDispenserButton::StopTutorial(const Ingredient& ingredient) {
  if (&ingredient != m_ActiveIngredient) return;
  TutorialManager::HideMask();
  TutorialManager::DisableTutorialArrow();
  m_PendingTutorial = false;
}

// Leaves the arrow and mask alone, unlike StopTutorial. With the flag cleared, a later release
// does not bring them back.
void IngredientDispenserButton::KillTutorial() { m_PendingTutorial = false; }

// The text ID is taken by value, so the coroutine owns its copy.
engine::Routine IngredientDispenserButton::ShowTutorialText(std::string textID) {
  auto& caption = *engine::ui::RectTransform::Of(m_TutorialText->gameObject());
  // Position and alpha are reset because the last run left the caption raised and transparent.
  caption.SetAnchoredPosition({0, 0});
  caption.gameObject().SetActive(true);
  nimbrel::localization::LocalizationTools::Localize(*m_TutorialText, textID);
  m_TutorialText->SetColor(engine::Color::White().WithAlpha(0));
  engine::ui::UiTweens::Fade(*m_TutorialText, 1, 0.15f);
  engine::ui::UiTweens::AnchoredPosition(caption, {0, 200}, 1);
  // The rise takes 1 s of this wait, so the caption rests for about 0.5 s before it fades.
  co_await engine::WaitForSeconds{1.5f};
  engine::ui::UiTweens::Fade(*m_TutorialText, 0, 0.15f);
}

}  // namespace quorvin::mox::ui
