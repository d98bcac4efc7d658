/*
 * Records the rotation in the chosen space and turns the object by axis times amplitude, so (0, 0,
 * 1) with 15 turns it 15 degrees about z. Reset writes back in that same space.
 */
#include "toolkit/tweening/TweenLoopRotate.h"

#include "engine/core/Transform.h"

namespace nimbrel::tweening {

engine::Tween TweenLoopRotate::Build(engine::Transform& transform) {
  m_InitialRotation = m_SpaceType == engine::Space::World ? transform.rotation() : transform.localRotation();
  return engine::TransformTweens::RotateBy(transform, m_Axis * m_Amplitude, m_Duration, m_SpaceType);
}

void TweenLoopRotate::Reset(engine::Transform& transform) {
  if (m_SpaceType == engine::Space::World)
    transform.SetRotation(m_InitialRotation);
  else
    transform.SetLocalRotation(m_InitialRotation);
}

}  // namespace nimbrel::tweening
