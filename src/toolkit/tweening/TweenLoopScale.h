/*
 * Declares the scale strategy, which takes no space because it works on the local scale alone.
 */
#pragma once
#include "engine/core/Math.h"
#include "toolkit/tweening/ITweenLoopable.h"

namespace nimbrel::tweening {

// Grows the local scale by axis × amplitude.
class TweenLoopScale final : public ITweenLoopable {
 public:
  TweenLoopScale(engine::Vec3 axis, float amplitude, float duration)
      : m_Axis(axis), m_Amplitude(amplitude), m_Duration(duration) {}

  engine::Tween Build(engine::Transform& transform) override;
  void Reset(engine::Transform& transform) override;

 private:
  // Set by Build, so Reset is meaningful only after a build.
  engine::Vec3 m_InitialScale;
  engine::Vec3 m_Axis;
  float m_Amplitude;
  float m_Duration;
};

}  // namespace nimbrel::tweening
