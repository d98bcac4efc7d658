#pragma once
#include "toolkit/tweening/Gradient.h"
#include "toolkit/tweening/TweenLoopColorBase.h"

namespace nimbrel::tweening {

// Runs a UI graphic's or a sprite's colour through a gradient, from its start to its end.
class TweenLoopGradient final : public TweenLoopColorBase {
 public:
  TweenLoopGradient(Gradient targetGradient, float duration)
      : m_TargetGradient(std::move(targetGradient)), m_Duration(duration) {}

  // Throws std::logic_error naming the object when it has no graphic or sprite.
  engine::Tween Build(engine::Transform& transform) override;

 private:
  Gradient m_TargetGradient;
  float m_Duration;
};

}  // namespace nimbrel::tweening
