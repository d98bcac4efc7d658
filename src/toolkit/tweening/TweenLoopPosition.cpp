/*
 * Picks once, at construction, which position to drive, so Get and Set agree. Tweens capture it by
 * value, but the copies hold plain pointers, so the transform must outlive them.
 */
#include "toolkit/tweening/TweenLoopPosition.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace nimbrel::tweening {

TweenLoopPosition::TweenLoopPosition(engine::Transform& transform, engine::Space space)
    : m_Transform(&transform), m_Rect(engine::ui::RectTransform::Of(&transform)), m_Space(space) {}

engine::Vec3 TweenLoopPosition::Get() const {
  // A UI element comes first whatever the space, so the space setting has no effect on it.
  if (m_Rect) return engine::Vec3(m_Rect->anchoredPosition());
  return m_Space == engine::Space::World ? m_Transform->position() : m_Transform->localPosition();
}

void TweenLoopPosition::Set(engine::Vec3 position) const {
  if (m_Rect)
    m_Rect->SetAnchoredPosition(position.xy());
  else if (m_Space == engine::Space::World)
    m_Transform->SetPosition(position);
  else
    m_Transform->SetLocalPosition(position);
}

}  // namespace nimbrel::tweening
