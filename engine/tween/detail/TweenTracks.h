#pragma once
// What a tween writes: one track per kind of tween, chosen at creation. A track reads its start
// when the tween starts (Capture) and writes the value for a given progress on every frame after
// (Apply). An incremental sequence playing it again first moves it to wherever the value now is,
// keeping its own change (Rebase).
#include <cmath>
#include <functional>
#include <type_traits>
#include <variant>

#include "engine/core/Math.h"
#include "engine/tween/detail/TweenPath.h"

namespace engine::detail {

// How far a tween has come: its incremental passes already played plus the eased progress of
// the current pass.
struct Progress {
  double whole = 0;
  float eased = 0;
};

inline float Sum(float a, float b) { return a + b; }
inline Vec2 Sum(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Sum(Vec3 a, Vec3 b) { return a + b; }
inline Color Sum(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float Difference(float a, float b) { return a - b; }
inline Vec2 Difference(Vec2 a, Vec2 b) { return a - b; }
inline Vec3 Difference(Vec3 a, Vec3 b) { return a - b; }
inline Color Difference(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float Scaled(float a, float s) { return a * s; }
inline Vec2 Scaled(Vec2 a, float s) { return a * s; }
inline Vec3 Scaled(Vec3 a, float s) { return a * s; }
inline Color Scaled(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
template <class T>
T Zero() {
  return Scaled(T{}, 0.0f);
}
// Unclamped, so overshooting curves overshoot and incremental passes run on past the end.
template <class T>
T Interpolate(T a, T b, float t) {
  return Sum(a, Scaled(Difference(b, a), t));
}
inline Quat Interpolate(Quat a, Quat b, float t) { return Quat::Slerp(a, b, t); }

inline bool IsFiniteValue(float v) { return std::isfinite(v); }
inline bool IsFiniteValue(Vec2 v) { return IsFinite(v); }
inline bool IsFiniteValue(Vec3 v) { return IsFinite(v); }
inline bool IsFiniteValue(Color c) {
  return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}
inline bool IsFiniteValue(Quat q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// From the start value to an end value (or by an offset, when relative).
template <class T>
struct ToTrack {
  std::function<T()> get;
  std::function<void(T)> set;
  T endValue{};
  bool relative = false;
  T start{};
  T end{};

  void Capture() {
    start = get();
    if constexpr (std::is_same_v<T, Quat>)
      end = endValue;
    else
      end = relative ? Sum(start, endValue) : endValue;
  }
  void Rebase() {
    if constexpr (std::is_same_v<T, Quat>) {
      Quat change = end * start.Inverse();
      start = get();
      end = (change * start).Normalized();
    } else {
      T change = Difference(end, start);
      start = get();
      end = Sum(start, change);
    }
  }
  void Apply(Progress p) {
    // The finished pass writes the end value itself, free of rounding.
    set(p.whole == 0 && p.eased == 1 ? end : Interpolate(start, end, static_cast<float>(p.whole + p.eased)));
  }
};

// Hands out the change since the last frame, so that several tweens of one value add up.
template <class T>
struct AdditiveTrack {
  std::function<void(T)> add;
  T amount{};
  T applied{};

  void Capture() { applied = Zero<T>(); }
  void Rebase() { Capture(); }
  void Apply(Progress p) {
    T now = Scaled(amount, static_cast<float>(p.whole + p.eased));
    add(Difference(now, applied));
    applied = now;
  }
};

// The offset of a punch at fraction s of its run, as a multiple of the punch: 0 at both ends.
float PunchShake(float s, int vibrato, float elasticity);

struct PunchTrack {
  std::function<Vec3()> get;
  std::function<void(Vec3)> set;
  Vec3 punch;
  int vibrato = 0;
  float elasticity = 0;
  Vec3 start;

  void Capture() { start = get(); }
  void Rebase() { Capture(); }
  void Apply(Progress p) { set(start + punch * PunchShake(Clamp01(p.eased), vibrato, elasticity)); }
};

struct PathTrack {
  std::function<Vec3()> get;
  std::function<void(Vec3)> set;
  TweenPath path;

  void Capture() { path.Build(get()); }
  void Rebase() { path.Shift(get() - path.First()); }
  void Apply(Progress p) {
    Vec3 v = path.Evaluate(Clamp01(p.eased));
    if (p.whole != 0) v += (path.Last() - path.First()) * static_cast<float>(p.whole);
    set(v);
  }
};

using Track = std::variant<std::monostate, ToTrack<float>, ToTrack<Vec2>, ToTrack<Vec3>, ToTrack<Color>, ToTrack<Quat>,
                           AdditiveTrack<float>, AdditiveTrack<Vec2>, AdditiveTrack<Vec3>, AdditiveTrack<Color>,
                           PunchTrack, PathTrack>;

// Relative end values make sense for sums, not for rotations.
bool AcceptsRelative(const Track& track);
void SetRelative(Track& track, bool relative);

}  // namespace engine::detail
