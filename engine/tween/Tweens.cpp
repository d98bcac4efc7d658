/*
 * Checks the arguments of each kind of tween, packs its functions and values into a track and
 * hands that to Make, which takes a node from the current manager and fills it in. Each check
 * comes before a node is taken, so a refusal leaves nothing behind in the pool. A refused call
 * logs the reason and returns an inert handle, on which chained options do nothing. The kill
 * functions just forward to the manager and report how many tweens matched.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/TweenNode.h"

namespace engine {

namespace {

Tween Refuse(const std::string& why) {
  Log::Error("[Tween] " + why);
  return {};
}

}  // namespace

// The node is already playing when Create returns it, but it advances only in an update pass that
// starts later, so filling it in afterwards is in time.
template <class Track>
Tween Tweens::Make(Object* target, float duration, Track track, Ease ease) {
  if (!std::isfinite(duration)) return Refuse("refused non-finite duration");
  TweenManager* m = TweenManager::Current();
  if (!m) return Refuse("no TweenManager: the tween is not made");
  Tween handle;
  detail::TweenNode& node = m->Create(false, handle);
  // A negative duration becomes 0 instead of being refused.
  node.duration = std::max(duration, 0.0f);
  // Recorded apart from the target, because an empty target alone could mean either none given or
  // one that has died.
  node.hasTarget = target != nullptr;
  node.target = target;
  node.ease = ease;
  node.track = std::move(track);
  return handle;
}

template <class T>
Tween Tweens::To(Object* target, Getter<T> getter, Setter<T> setter, T endValue, float duration) {
  if (!getter || !setter) return Refuse("a value tween needs a getter and a setter");
  if (!detail::IsFiniteValue(endValue)) return Refuse("refused non-finite end value");
  return Make(target, duration, detail::ToTrack<T>{std::move(getter), std::move(setter), endValue});
}

// Takes no getter: the function receives steps to add, so other changes to the same value are
// kept.
template <class T>
Tween Tweens::Additive(Object* target, Setter<T> add, T amount, float duration) {
  if (!add) return Refuse("an additive tween needs a function that adds");
  if (!detail::IsFiniteValue(amount)) return Refuse("refused non-finite amount");
  return Make(target, duration, detail::AdditiveTrack<T>{std::move(add), amount});
}

Tween Tweens::Punch(Object* target, Getter<Vec3> getter, Setter<Vec3> setter, Vec3 punch, float duration,
                    int vibrato, float elasticity) {
  if (!getter || !setter) return Refuse("a punch needs a getter and a setter");
  if (!IsFinite(punch)) return Refuse("refused non-finite punch");
  if (vibrato < 0) return Refuse("refused punch vibrato " + std::to_string(vibrato) + ": 0 or more");
  // Written as a negated range test so that NaN, which fails both comparisons, is refused as well.
  if (!(elasticity >= 0 && elasticity <= 1))
    return Refuse("refused punch elasticity " + std::to_string(elasticity) + ": from 0 to 1");
  // Passes Linear explicitly; otherwise the default easing would bend the time of the punch.
  return Make(target, duration,
                            detail::PunchTrack{std::move(getter), std::move(setter), punch, vibrato, elasticity, {}},
                            Ease::Linear);
}

Tween Tweens::Path(Object* target, Getter<Vec3> getter, Setter<Vec3> setter, std::span<const Vec3> waypoints,
                   float duration, PathDef def) {
  if (!getter || !setter) return Refuse("a path tween needs a getter and a setter");
  if (waypoints.size() < 2) return Refuse("refused a path of " + std::to_string(waypoints.size()) + " waypoints: 2 or more");
  // Six waypoints make two curve pieces, while four would leave one control point without its
  // partners and are refused.
  if (def.type == PathType::CubicBezier && waypoints.size() % 3 != 0)
    return Refuse("refused a cubic Bezier path of " + std::to_string(waypoints.size()) +
                  " waypoints: they come in threes (control, control, point)");
  if (def.resolution < 1) return Refuse("refused path resolution " + std::to_string(def.resolution) + ": 1 or more");
  if (!std::all_of(waypoints.begin(), waypoints.end(), [](Vec3 p) { return IsFinite(p); }))
    return Refuse("refused a path with a non-finite waypoint");
  return Make(target, duration,
                            detail::PathTrack{std::move(getter), std::move(setter), detail::TweenPath(waypoints, def)});
}

int Tweens::Kill(const Object* target, bool complete) {
  // Null cannot stand for tweens made without a target: KillTarget matches only nodes that were
  // given one. Those are reached by id or through their handle.
  if (!target) {
    Log::Error("[Tween] Kill needs a target");
    return 0;
  }
  TweenManager* m = TweenManager::Current();
  return m ? m->KillTarget(target, complete) : 0;
}

// Unlike Kill, this can match whole sequences, since an id can be set on them too.
int Tweens::KillById(int id, bool complete) {
  TweenManager* m = TweenManager::Current();
  return m ? m->KillId(id, complete) : 0;
}

// The templates are defined in this source file, so other files can link only against the types
// listed here; a new value type needs its own line.
template Tween Tweens::To<float>(Object*, Getter<float>, Setter<float>, float, float);
template Tween Tweens::To<Vec2>(Object*, Getter<Vec2>, Setter<Vec2>, Vec2, float);
template Tween Tweens::To<Vec3>(Object*, Getter<Vec3>, Setter<Vec3>, Vec3, float);
template Tween Tweens::To<Color>(Object*, Getter<Color>, Setter<Color>, Color, float);
template Tween Tweens::To<Quat>(Object*, Getter<Quat>, Setter<Quat>, Quat, float);
// Quat has no additive form, which is why RotateBy passes its turn as Euler angles in a Vec3.
template Tween Tweens::Additive<float>(Object*, Setter<float>, float, float);
template Tween Tweens::Additive<Vec2>(Object*, Setter<Vec2>, Vec2, float);
template Tween Tweens::Additive<Vec3>(Object*, Setter<Vec3>, Vec3, float);
template Tween Tweens::Additive<Color>(Object*, Setter<Color>, Color, float);

}  // namespace engine
