/*
 * Wraps the generic tween factories with accessors of one Transform. The absolute tweens pass a
 * getter and a setter, while RotateBy and ScaleBy pass one function that adds a step to the
 * current value. The transform is captured by bare pointer, so each tween names the game object as
 * its target and relies on that to end it when the object dies.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Tween TransformTweens::Move(Transform& t, Vec3 worldPosition, float duration) {
  Transform* tr = &t;
  return Tweens::To<Vec3>(
      &t.gameObject(), [tr] { return tr->position(); }, [tr](Vec3 v) { tr->SetPosition(v); }, worldPosition, duration);
}

// Works in the parent's space, so a parent that moves meanwhile carries the object along, whereas
// Move aims at a fixed world point.
Tween TransformTweens::MoveLocal(Transform& t, Vec3 localPosition, float duration) {
  Transform* tr = &t;
  return Tweens::To<Vec3>(
      &t.gameObject(), [tr] { return tr->localPosition(); }, [tr](Vec3 v) { tr->SetLocalPosition(v); }, localPosition,
      duration);
}

// The end rotation is brought to unit length here because Tweens::To checks only that the value is
// finite.
Tween TransformTweens::Rotate(Transform& t, Quat worldRotation, float duration) {
  Transform* tr = &t;
  return Tweens::To<Quat>(
      &t.gameObject(), [tr] { return tr->rotation(); }, [tr](Quat q) { tr->SetRotation(q); },
      worldRotation.Normalized(), duration);
}

Tween TransformTweens::RotateLocal(Transform& t, Quat localRotation, float duration) {
  Transform* tr = &t;
  return Tweens::To<Quat>(
      &t.gameObject(), [tr] { return tr->localRotation(); }, [tr](Quat q) { tr->SetLocalRotation(q); },
      localRotation.Normalized(), duration);
}

Tween TransformTweens::RotateBy(Transform& t, Vec3 eulerDegrees, float duration, Space space) {
  Transform* tr = &t;
  // Each frame's turn is applied on top of the current rotation, which is what lets several add up.
  if (space == Space::Local)
    return Tweens::Additive<Vec3>(
        &t.gameObject(), [tr](Vec3 d) { tr->SetLocalRotation(tr->localRotation() * Quat::Euler(d)); }, eulerDegrees,
        duration);
  // The order of the product picks the axes: multiplying on the left turns about the world axes,
  // while the local branch multiplies on the right and turns about the object's own axes.
  return Tweens::Additive<Vec3>(
      &t.gameObject(), [tr](Vec3 d) { tr->SetRotation(Quat::Euler(d) * tr->rotation()); }, eulerDegrees, duration);
}

Tween TransformTweens::Scale(Transform& t, Vec3 localScale, float duration) {
  Transform* tr = &t;
  return Tweens::To<Vec3>(
      &t.gameObject(), [tr] { return tr->localScale(); }, [tr](Vec3 v) { tr->SetLocalScale(v); }, localScale, duration);
}

Tween TransformTweens::ScaleBy(Transform& t, Vec3 amount, float duration) {
  Transform* tr = &t;
  // The step is added, not multiplied: from scale 1, amounts of 0.5 and 0.25 running together end
  // at 1.75.
  return Tweens::Additive<Vec3>(
      &t.gameObject(), [tr](Vec3 d) { tr->SetLocalScale(tr->localScale() + d); }, amount, duration);
}

Tween TransformTweens::PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* tr = &t;
  return Tweens::Punch(
      &t.gameObject(), [tr] { return tr->localPosition(); }, [tr](Vec3 v) { tr->SetLocalPosition(v); }, punch,
      duration, vibrato, elasticity);
}

Tween TransformTweens::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* tr = &t;
  return Tweens::Punch(
      &t.gameObject(), [tr] { return tr->localScale(); }, [tr](Vec3 v) { tr->SetLocalScale(v); }, punch, duration,
      vibrato, elasticity);
}

// The space selects which position is read and written, so the waypoints must be given in that
// same space.
Tween TransformTweens::Path(Transform& t, std::span<const Vec3> waypoints, float duration, PathDef def, Space space) {
  Transform* tr = &t;
  if (space == Space::Local)
    return Tweens::Path(
        &t.gameObject(), [tr] { return tr->localPosition(); }, [tr](Vec3 v) { tr->SetLocalPosition(v); }, waypoints,
        duration, def);
  return Tweens::Path(
      &t.gameObject(), [tr] { return tr->position(); }, [tr](Vec3 v) { tr->SetPosition(v); }, waypoints, duration,
      def);
}

}  // namespace engine
