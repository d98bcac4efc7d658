/*
 * Tweens the object's position from where it stands to that point plus axis times amplitude. Build
 * and Reset both go through TweenLoopPosition with the same space, so UI elements and plain
 * transforms need no separate handling.
 */
#include "toolkit/tweening/TweenLoopTranslate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "toolkit/tweening/TweenLoopPosition.h"

namespace nimbrel::tweening {

engine::Tween TweenLoopTranslate::Build(engine::Transform& transform) {
  TweenLoopPosition position(transform, m_SpaceType);
  m_InitialPosition = position.Get();
  return engine::Tweens::To<engine::Vec3>(
      &transform.gameObject(), [position] { return position.Get(); }, [position](engine::Vec3 p) { position.Set(p); },
      m_InitialPosition + m_Axis * m_Amplitude, m_Duration);
}

void TweenLoopTranslate::Reset(engine::Transform& transform) {
  TweenLoopPosition(transform, m_SpaceType).Set(m_InitialPosition);
}

}  // namespace nimbrel::tweening
