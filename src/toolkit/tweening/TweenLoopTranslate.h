/*
 * Declares the strategy that moves an object in a straight line by a fixed offset and can return
 * it.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/tween/TransformTweens.h"
#include "toolkit/tweening/ITweenLoopable.h"

namespace nimbrel::tweening {

// Moves the object by axis × amplitude from where it stands.
class TweenLoopTranslate final : public ITweenLoopable {
 public:
  TweenLoopTranslate(engine::Space spaceType, engine::Vec3 axis, float amplitude, float duration)
      : m_Axis(axis), m_Amplitude(amplitude), m_Duration(duration), m_SpaceType(spaceType) {}

  engine::Tween Build(engine::Transform& transform) override;
  void Reset(engine::Transform& transform) override;

 private:
  // Set by Build and read in m_SpaceType, so it must be written back in that same space.
  engine::Vec3 m_InitialPosition;
  engine::Vec3 m_Axis;
  float m_Amplitude;
  float m_Duration;
  engine::Space m_SpaceType;
};

}  // namespace nimbrel::tweening
