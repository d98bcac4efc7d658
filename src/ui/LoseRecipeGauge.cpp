/*
 * Shows one ingredient's correct proportion beside what the player poured, with a verdict and a
 * marked difference. Both Initialize overloads share SetupIngredient for colours, picture and
 * arrow; the longer one also prepares the verdict and the error segment. Animate runs that setup
 * and then fills the bar, Blink reveals the segment, and Hide makes the gauge transparent. Awake
 * must come first, since the alpha changes go through the group it finds.
 */
#include "ui/LoseRecipeGauge.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "toolkit/localization/LocalizationTools.h"
#include "toolkit/tweening/TweenLoop.h"
#include "ui/SolidIngredientPicture.h"

namespace quorvin::mox::ui {

using data::Ingredient;

void LoseRecipeGauge::Awake() { m_Group = GetComponent<engine::ui::CanvasGroup>(); }

float LoseRecipeGauge::GaugeWidth() const { return m_Gauge->rect().width; }

void LoseRecipeGauge::Initialize(const Ingredient& ingredientData, float correctProportion, float playerProportion,
                                 bool isModeSmall) {
  SetupIngredient(ingredientData, correctProportion);
  // Starts empty so that Animate can fill it up to the player's proportion.
  m_PlayerFill->SetFillAmount(0);
  SetupVerdict(ingredientData, correctProportion, playerProportion, isModeSmall);
  SetupDifference(ingredientData, correctProportion, playerProportion);
  m_Group->SetAlpha(1);
}

// Shows the right answer alone: the bar is filled at once, and the verdict and error segment are
// left as they were.
void LoseRecipeGauge::Initialize(const Ingredient& ingredientData, float correctProportion) {
  SetupIngredient(ingredientData, correctProportion);
  m_PlayerFill->SetFillAmount(correctProportion);
  m_Group->SetAlpha(1);
}

void LoseRecipeGauge::SetupIngredient(const Ingredient& ingredient, float correctProportion) {
  m_MainTexture->SetColor(ingredient.IngredientColor);
  m_BackgroundTexture->SetColor(ingredient.UIPrimaryColor);
  // On a gauge 300 wide, a proportion of 0.4 puts the arrow at 120.
  m_ArrowTransform->SetAnchoredPosition({GaugeWidth() * correctProportion, 0});
  Ingredient::Type type = ingredient.IngredientType();
  if (type == Ingredient::Type::Fluid) {
    m_MainTexture->gameObject().SetActive(true);
    m_IngredientTexture->SetEnabled(false);
    m_PlayerFill->SetColor(ingredient.IngredientColor);
    return;
  }
  m_MainTexture->gameObject().SetActive(false);
  ShowSolidIngredient(*m_IngredientTexture, ingredient, {m_SolidCircleSprite, m_SolidSquareSprite, m_IceCubeSprite},
                      "LoseRecipeGauge");
  m_PlayerFill->SetColor(ingredient.UIPrimaryColor);
}

void LoseRecipeGauge::SetupVerdict(const Ingredient& ingredient, float c, float p, bool isModeSmall) {
  // The error is relative to the correct share: 0.4 poured for 0.5 gives 0.2, which the
  // ingredient's coefficient then scales.
  float error = std::fabs(c - p) / c * ingredient.CorrectionCoefficient();
  if (error < CORRECT_ERROR) {
    m_CheckMark->SetSprite(m_CorrectCheckMark);
    m_CheckMarkText->gameObject().SetActive(false);
    return;
  }
  bool tooMuch = p > c;
  // Small mode uses one cross for both mistakes, so there the text and its colour tell them apart.
  m_CheckMark->SetSprite(isModeSmall ? m_IncorrectCrossSmall : tooMuch ? m_IncorrectCrossTooMuch : m_IncorrectCrossMissing);
  m_CheckMarkText->gameObject().SetActive(true);
  nimbrel::localization::LocalizationTools::Localize(*m_CheckMarkText, tooMuch ? "UI/EndGame/TooMuch" : "UI/EndGame/Missing");
  m_CheckMarkText->SetColor(tooMuch ? m_TooMuchTextColor : m_MissingTextColor);
}

void LoseRecipeGauge::SetupDifference(const Ingredient& ingredient, float c, float p) {
  float w = GaugeWidth();
  bool tooMuch = p > c;
  m_ErrorFill->SetColor(tooMuch ? ingredient.UIPrimaryColor : engine::Color::Black());
  auto* segment = engine::ui::RectTransform::Of(m_ErrorFill->gameObject());
  // The segment starts at the smaller proportion and spans the gap: at width 300, 0.5 correct and
  // 0.7 poured give a start of 150 and a length of 60.
  segment->SetAnchoredPosition({w * (tooMuch ? c : p), segment->anchoredPosition().y});
  segment->SetSizeDelta({std::fabs(p - c) * w, 0});
  if (auto* loop = m_ErrorFill->gameObject().GetComponent<nimbrel::tweening::TweenLoop>()) loop->StopLoop();
  // Placed and coloured now but kept hidden until Blink.
  m_ErrorFill->SetEnabled(false);
}

// The ingredient is held by reference and read before the first wait, so it must live at least
// until the routine gets there.
engine::Routine LoseRecipeGauge::Animate(const Ingredient& ingredientData, float correctProportion,
                                         float playerProportion, bool isModeSmall) {
  Initialize(ingredientData, correctProportion, playerProportion, isModeSmall);
  co_await engine::WaitForSeconds{0.2f};
  engine::ui::UiTweens::FillAmount(*m_PlayerFill, playerProportion, 0.4f);
  // Lasts 0.1 s longer than the fill, so a caller awaiting this routine goes on with the bar at
  // rest.
  co_await engine::WaitForSeconds{0.5f};
}

void LoseRecipeGauge::ShowAnimate(const Ingredient& ingredientData, float correctProportion) {
  Initialize(ingredientData, correctProportion);
}

// The object stays active; either Initialize makes it visible again by setting alpha to 1.
void LoseRecipeGauge::Hide() { m_Group->SetAlpha(0); }

void LoseRecipeGauge::Blink() { m_ErrorFill->SetEnabled(true); }

}  // namespace quorvin::mox::ui
