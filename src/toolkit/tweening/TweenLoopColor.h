#pragma once
#include "engine/core/Math.h"
#include "toolkit/tweening/TweenLoopColorBase.h"

namespace nimbrel::tweening {

// Shifts the object's colour to a target; a canvas group fades to the target's alpha.
class TweenLoopColor final : public TweenLoopColorBase {
 public:
  TweenLoopColor(engine::Color targetColor, float duration) : m_TargetColor(targetColor), m_Duration(duration) {}

  engine::Tween Build(engine::Transform& transform) override;

 private:
  engine::Color m_TargetColor;
  float m_Duration;
};

}  // namespace nimbrel::tweening
