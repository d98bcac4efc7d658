/*
 * Tweens the local scale to the recorded one plus axis times amplitude. The amount is added, not
 * multiplied: with 0.2, a scale of 2 goes to 2.2.
 */
#include "toolkit/tweening/TweenLoopScale.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace nimbrel::tweening {

engine::Tween TweenLoopScale::Build(engine::Transform& transform) {
  m_InitialScale = transform.localScale();
  return engine::TransformTweens::Scale(transform, m_InitialScale + m_Axis * m_Amplitude, m_Duration);
}

void TweenLoopScale::Reset(engine::Transform& transform) { transform.SetLocalScale(m_InitialScale); }

}  // namespace nimbrel::tweening
