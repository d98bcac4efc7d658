#pragma once
// Tweens of a Transform. Their target is the transform's game object, so Tweens::Kill on that
// object stops them and they die with it. Durations in seconds, angles in degrees.
#include <span>

#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace engine {

enum class Space { Local, World };

class TransformTweens final {
 public:
  static Tween Move(Transform& t, Vec3 worldPosition, float duration);
  static Tween MoveLocal(Transform& t, Vec3 localPosition, float duration);
  static Tween Rotate(Transform& t, Quat worldRotation, float duration);
  static Tween RotateLocal(Transform& t, Quat localRotation, float duration);
  // Turns by `eulerDegrees` on top of whatever else turns it: several such tweens add up.
  static Tween RotateBy(Transform& t, Vec3 eulerDegrees, float duration, Space space = Space::Local);
  static Tween Scale(Transform& t, Vec3 localScale, float duration);
  // Grows the local scale by `amount`, adding up with other additive scale tweens.
  static Tween ScaleBy(Transform& t, Vec3 amount, float duration);
  // Punches of the local position and the local scale (see Tweens::Punch).
  static Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  // Along waypoints in world or local space (see Tweens::Path).
  static Tween Path(Transform& t, std::span<const Vec3> waypoints, float duration, PathDef def = {},
                    Space space = Space::World);
};

}  // namespace engine
