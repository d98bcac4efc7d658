#pragma once
#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/fwd.h"

namespace nimbrel::tweening {

// The position that translate and path loops move: a UI element's anchored position (z reads as 0),
// otherwise the world position in world space or the local position in local space.
class TweenLoopPosition final {
 public:
  TweenLoopPosition(engine::Transform& transform, engine::Space space);

  engine::Vec3 Get() const;
  // A UI element takes x and y only.
  void Set(engine::Vec3 position) const;

 private:
  engine::Transform* m_Transform;
  engine::ui::RectTransform* m_Rect;  // null for a plain transform
  engine::Space m_Space;
};

}  // namespace nimbrel::tweening
