#pragma once
#include "data/Ingredient.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox::ui {

// One ingredient's bar: a marker at the target share, a fill for the poured share, the difference
// between them, and a verdict (a tick, or a cross with "too much" or "missing"). Shares are 0-1.
// Sits on an object with a canvas group.
class LoseRecipeGauge final : public engine::Behaviour {
 public:
  // A relative error below this (weighted by the ingredient) earns the tick.
  static constexpr float CORRECT_ERROR = 0.25f;

  engine::ui::Image* m_MainTexture = nullptr;        // a fluid, as liquid
  engine::ui::Graphic* m_BackgroundTexture = nullptr;  // behind the ingredient's picture
  engine::ui::Image* m_IngredientTexture = nullptr;  // a topping, jelly or ice cube
  engine::ui::RectTransform* m_Gauge = nullptr;      // the bar; its width scales every position
  engine::ui::Image* m_PlayerFill = nullptr;         // filled horizontally
  engine::ui::RectTransform* m_ArrowTransform = nullptr;
  engine::ui::Graphic* m_ErrorFill = nullptr;   // the difference, rounded at its ends like the bar
  engine::ui::Image* m_CheckMark = nullptr;
  engine::ui::Label* m_CheckMarkText = nullptr;
  engine::SpritePtr m_SolidCircleSprite;
  engine::SpritePtr m_SolidSquareSprite;
  engine::SpritePtr m_IceCubeSprite;
  engine::SpritePtr m_CorrectCheckMark;
  engine::SpritePtr m_IncorrectCrossTooMuch;
  engine::SpritePtr m_IncorrectCrossMissing;
  engine::SpritePtr m_IncorrectCrossSmall;  // whenever the level has more than three target ingredients
  engine::Color m_TooMuchTextColor = engine::Color::White();
  engine::Color m_MissingTextColor = engine::Color::White();

  // The verdict for `playerProportion` poured against `correctProportion`. Throws std::out_of_range
  // for an ingredient kind it cannot show.
  void Initialize(const data::Ingredient& ingredientData, float correctProportion, float playerProportion,
                  bool isModeSmall);
  // The target alone, already filled (the hint).
  void Initialize(const data::Ingredient& ingredientData, float correctProportion);
  // The verdict, then the poured fill grows to its share.
  engine::Routine Animate(const data::Ingredient& ingredientData, float correctProportion, float playerProportion,
                          bool isModeSmall);
  void ShowAnimate(const data::Ingredient& ingredientData, float correctProportion);
  void Hide();
  // Shows the difference segment.
  void Blink();

 protected:
  void Awake() override;

 private:
  // Colours, the marker and the picture of the ingredient's kind.
  void SetupIngredient(const data::Ingredient& ingredient, float correctProportion);
  void SetupVerdict(const data::Ingredient& ingredient, float c, float p, bool isModeSmall);
  void SetupDifference(const data::Ingredient& ingredient, float c, float p);
  float GaugeWidth() const;

  engine::ui::CanvasGroup* m_Group = nullptr;
};

}  // namespace quorvin::mox::ui
