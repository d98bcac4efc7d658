#pragma once
#include <vector>

#include "data/Level.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/render/Sprite.h"
#include "engine/ui/fwd.h"

namespace nimbrel::tweening {
class TweenLoop;
}

namespace quorvin::mox::ui {

// Pictures a level's target drink: a glass tinted with the recipe's colour, its toppings or jelly,
// and its ice cubes, on a card that rocks gently.
class LevelThumbnailGenerator final : public engine::Behaviour {
 public:
  engine::ui::Graphic* m_Background = nullptr;  // the card
  engine::ui::Graphic* m_Shadow = nullptr;      // the card's shadow
  engine::ui::Image* m_FluidImage = nullptr;
  std::vector<engine::ui::Image*> m_ToppingsImages;  // at least two
  engine::ui::Image* m_IceCubesImage = nullptr;
  engine::Transform* m_TipsHolder = nullptr;  // one filled image per recipe fluid
  std::vector<engine::SpritePtr> m_IceCubes;         // by ice-cube quantity
  std::vector<engine::SpritePtr> m_CirclesSingle;    // by topping quantity, one topping
  std::vector<engine::SpritePtr> m_CirclesHalfHalf;  // 2q and 2q + 1 for two toppings of quantity q
  engine::SpritePtr m_Squares;

  void SetupLevel(const data::Level& l, bool enableTips);
  void StartLoop();
  void StopLoop();
  // Takes the original's pose and card colours.
  void SetupCopy(const LevelThumbnailGenerator& original);
  // The card fades while the drink flies to `target` (seconds).
  void ToLoseMode(const engine::ui::RectTransform& target, float duration);
  void ToDestination(engine::Quat rotation, engine::Vec3 scale, engine::Vec3 position, float duration);

 protected:
  void Awake() override;

 private:
  void SetupTips(const data::Level& l, bool enableTips);
  void SetupToppings(const data::Level& l);

  nimbrel::tweening::TweenLoop* m_RotationLoop = nullptr;
  engine::Quat m_OriginalRotation;
};

}  // namespace quorvin::mox::ui
