#pragma once
// Makes tweens of any value through a getter and a setter, and finds tweens by target or id.
// A tween's target is the object whose life bounds what the getter and setter touch: once the
// target is destroyed the tween stops quietly, with no callback at all. A null target means the
// caller keeps the getter and setter valid for the tween's whole life.
// Values: float, Vec2, Vec3, Color and Quat (rotations are interpolated along the shortest arc).
// Bad arguments (no getter, non-finite values or duration) are logged and give an inert handle.
// A zero or negative duration completes on the tween's first frame.
#include <functional>
#include <span>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class PathType {
  Linear,       // straight segments
  CatmullRom,   // a smooth curve through every waypoint
  CubicBezier,  // waypoints in threes: control leaving, control arriving, point reached
};

struct PathDef {
  PathType type = PathType::Linear;
  int resolution = 10;  // samples per segment for constant speed along curves; at least 1
};

class Tweens final {
 public:
  template <class T>
  using Getter = std::type_identity_t<std::function<T()>>;
  template <class T>
  using Setter = std::type_identity_t<std::function<void(T)>>;

  // From the value read when the tween starts to `endValue` over `duration` seconds.
  template <class T>
  static Tween To(Object* target, Getter<T> getter, Setter<T> setter, T endValue, float duration);

  // Adds `amount` over `duration` seconds in per-frame steps handed to `add`, so several tweens
  // of one value combine. float, Vec2, Vec3 and Color.
  template <class T>
  static Tween Additive(Object* target, Setter<T> add, T amount, float duration);

  // Shakes the value away from its start by up to `punch` and back, exactly to the start.
  // `vibrato`: swings after the first one (0 or more); `elasticity` in [0, 1]: how far the
  // swings go to the opposite side. Punches play linear unless given an easing.
  static Tween Punch(Object* target, Getter<Vec3> getter, Setter<Vec3> setter, Vec3 punch, float duration,
                     int vibrato = 10, float elasticity = 1);

  // Moves from the value at start through every waypoint (at least two) at constant speed.
  static Tween Path(Object* target, Getter<Vec3> getter, Setter<Vec3> setter, std::span<const Vec3> waypoints,
                    float duration, PathDef def = {});

  // Kills every tween (not sequences) whose target is `target`; returns how many were killed.
  static int Kill(const Object* target, bool complete = false);
  // Kills every tween and sequence tagged with `id`; returns how many were killed.
  static int KillById(int id, bool complete = false);

 private:
  // The checks every tween needs, then a node that plays `track`.
  template <class Track>
  static Tween Make(Object* target, float duration, Track track, Ease ease = Easing::Default);
};

}  // namespace engine
