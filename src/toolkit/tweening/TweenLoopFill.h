#pragma once
#include "toolkit/tweening/ITweenLoopable.h"

namespace nimbrel::tweening {

// Sweeps a UI image's fill amount to a target.
class TweenLoopFill final : public ITweenLoopable {
 public:
  TweenLoopFill(float targetFill, float duration) : m_TargetFill(targetFill), m_Duration(duration) {}

  // Both throw std::logic_error naming the object when it has no UI image.
  engine::Tween Build(engine::Transform& transform) override;
  void Reset(engine::Transform& transform) override;

 private:
  float m_InitialFill = 0;
  float m_TargetFill;
  float m_Duration;
};

}  // namespace nimbrel::tweening
