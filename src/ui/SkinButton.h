#pragma once
#include <functional>

#include "data/fwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::ui {

// One tile of the shop: the skin's picture, dimmed while locked, framed while equipped. A tap on an
// owned skin equips it. Sits on the same object as a PointerUpDownButton, inside the page roll.
class SkinButton final : public engine::Behaviour {
 public:
  static constexpr const char* UNLOCK_LOCK = "UnlockSkin";
  static constexpr float UNLOCK_DURATION = 0.9f;

  using SpriteSource = std::function<engine::SpritePtr(const data::BaseSkin&)>;

  engine::ui::Graphic* m_Border = nullptr;
  engine::ui::Image* m_Image = nullptr;
  engine::ui::Graphic* m_Background = nullptr;
  engine::GameObject* m_LockIcon = nullptr;  // may be null; shown while the skin is locked
  // The equipped frame, and the roulette's highlight.
  engine::Color m_EquippedBorderColor = engine::Color::White();
  engine::AnimationCurve m_UnlockAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  SpriteSource m_SkinSprites;  // the picture of a skin

  const data::BaseSkin* Skin() const { return m_Skin; }

  void Initialize(const data::BaseSkin& skin);
  void RefreshStatus();
  // The roulette's highlight on and off.
  void Roulette();
  void Unroulette();
  // The tile pulses and turns, then the skin is unlocked and equipped. Input is locked meanwhile.
  engine::Routine Co_Unlock();

 protected:
  void Awake() override;

 private:
  void OnClick();

  const data::BaseSkin* m_Skin = nullptr;
  SkinScrollRect* m_ScrollRect = nullptr;
  engine::Color m_DefaultBorderColor;
  engine::Color m_DefaultBackgroundColor;
  engine::SubscriptionBag m_Subscriptions;
};

}  // namespace quorvin::mox::ui
