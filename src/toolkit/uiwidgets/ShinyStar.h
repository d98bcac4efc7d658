#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace nimbrel::uiwidgets {

class ShinyEffect;

// Pops its object in from nothing each time a shine announces its point.
class ShinyStar final : public engine::Behaviour {
 public:
  // Settings, set before the star is created.
  ShinyEffect* m_ShinyEffect = nullptr;  // the shine to follow
  float m_ScaleDuration = 0.5f;          // seconds
  engine::AnimationCurve m_ScaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

 protected:
  // Throws std::logic_error without a shine to follow.
  void Awake() override;

 private:
  void Pop();

  engine::Subscription m_OnFinished;
  engine::Tween m_Pop;
};

}  // namespace nimbrel::uiwidgets
