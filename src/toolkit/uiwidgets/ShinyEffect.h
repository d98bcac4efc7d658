#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/render/Sprite.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace nimbrel::uiwidgets {

// Sweeps a shine sprite across its UI element from left to right, again and again while enabled,
// and announces a point of each sweep (OnFinished). A mask on the element clips the shine.
class ShinyEffect final : public engine::Behaviour {
 public:
  // Raised once per sweep, m_EndEventTrigger of the way through it.
  engine::Event<> OnFinished;

  // Settings, set before the element is created.
  float m_Duration = 1;  // seconds of one crossing
  engine::AnimationCurve m_Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  float m_Delay = 0;  // seconds before each crossing
  engine::SpritePtr m_ShinySprite;
  engine::Color m_SpriteColor = engine::Color::White();
  float m_SpriteAlpha = 1;
  float m_SpriteRotation = 0;  // degrees about z
  float m_EndEventTrigger = 1;  // fraction of the crossing

 protected:
  // Creates the shine as the child "Effect", as high as the element, as wide as its sprite's shape
  // allows. Throws std::logic_error on an object that is not a UI rectangle (it then never shines).
  void Awake() override;
  void OnEnable() override { UpdateShiny(); }
  void OnDisable() override;

 private:
  void UpdateShiny();
  engine::Routine Co_Announce();

  engine::RoutineId m_Routine;
  engine::GameObject* m_EffectObject = nullptr;  // a child: lives as long as this
  float m_SpanX = 0;  // UI units from the shine's start to its end
  bool m_HasTriggered = false;
  engine::Tween m_Sweep;
};

}  // namespace nimbrel::uiwidgets
