#pragma once
#include <string>

#include "data/Ingredient.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/fwd.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox::ui {

// One dispenser button: pours its ingredient while it is held. Several can be held at once; each
// release stops without naming an ingredient, and the dispenser decides what it stops.
// Sits on the same object as a PointerUpDownButton.
class IngredientDispenserButton final : public engine::Behaviour {
 public:
  // Seconds after which the tutorial mask comes back around the button.
  static constexpr float SHOW_TUTORIAL_HOLE_DELAY = 1.5f;
  // The hole sits this many world units above the button.
  static constexpr float TUTORIAL_HOLE_RISE = 0.95f;

  static inline engine::Event<const data::Ingredient&> OnIngredientDispenseIntent;
  static inline engine::Event<> OnIngredientStopDispenseIntent;

  engine::ui::Graphic* m_Shadow = nullptr;
  engine::ui::RawImage* m_ScrollingWaterTexture = nullptr;  // a fluid's moving liquid
  engine::ui::Graphic* m_BackgroundTexture = nullptr;       // the face
  engine::ui::Image* m_IngredientTexture = nullptr;         // a topping, jelly or ice cube
  engine::Transform* m_TutorialArrowAnchor = nullptr;
  engine::ui::Label* m_TutorialText = nullptr;
  engine::SpritePtr m_SolidCircleSprite;
  engine::SpritePtr m_SolidSquareSprite;
  engine::SpritePtr m_IceCubeSprite;

  // Dresses the button for the ingredient. Throws std::out_of_range for a kind it cannot show.
  void Initialize(const data::Ingredient& ingredient);
  // The caption floats up from the button, then fades (it stays active, transparent).
  engine::Routine ShowTutorialText(std::string textID);

  const data::Ingredient* ActiveIngredient() const { return m_ActiveIngredient; }
  // An ingredient tutorial is running on this button.
  bool PendingTutorial() const { return m_PendingTutorial; }

 protected:
  void Awake() override;

 private:
  void StartDispenseIngredient();
  void StopDispenseIngredient();
  void StartTutorial(const data::Ingredient& ingredient);
  void StopTutorial(const data::Ingredient& ingredient);
  void KillTutorial();
  void PointTutorial();

  const data::Ingredient* m_ActiveIngredient = nullptr;
  bool m_PendingTutorial = false;
  engine::SubscriptionBag m_Subscriptions;
  engine::Subscription m_TutorialKilled;
};

}  // namespace quorvin::mox::ui
