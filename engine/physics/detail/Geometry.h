#pragma once
// Plane geometry shared by bodies and colliders: the 2D part of a transform and the pose of a
// collider relative to the body it belongs to. No Box2D here, so public code may use it freely.
#include <array>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine::detail {

// Closer than this, a body and its transform are taken to be in the same place already, so that
// the rounding of a re-parent does not nudge a body.
inline constexpr float SamePositionTolerance = 1e-4f;  // physics units
inline constexpr float SameAngleTolerance = 1e-4f;     // radians

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  float Determinant() const { return a * d - b * c; }
  // How much the longer axis is stretched: a circle grows by this much.
  float MaxAxisScale() const { return std::fmax(std::hypot(a, b), std::hypot(c, d)); }
  Affine2 Scaled(float s) const { return {a * s, b * s, c * s, d * s, tx * s, ty * s}; }
  std::array<float, 6> Values() const { return {a, b, c, d, tx, ty}; }

  static Affine2 FromMatrix(const Mat4& m) { return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]}; }
  // `world` seen from a frame at `origin` turned by `radians` (a body's frame: no scale).
  static Affine2 InFrame(const Affine2& world, Vec2 origin, float radians) {
    float cs = std::cos(radians), sn = std::sin(radians);
    float px = world.tx - origin.x, py = world.ty - origin.y;
    return {cs * world.a + sn * world.b, -sn * world.a + cs * world.b, cs * world.c + sn * world.d,
            -sn * world.c + cs * world.d, cs * px + sn * py, -sn * px + cs * py};
  }
};

// The angle of a transform about the view axis, in radians, read from where its x axis points,
// so a tilt about another axis does not flip it.
inline float ViewAngle(const Transform& t) {
  Vec3 x = t.rotation() * Vec3{1, 0, 0};
  return std::atan2(x.y, x.x);
}

// An angle difference brought into [-pi, pi].
inline float WrapRadians(float r) { return std::remainder(r, 2 * Pi); }

inline bool NearlyEqual(const std::array<float, 6>& p, const std::array<float, 6>& q) {
  for (std::size_t i = 0; i < p.size(); ++i)
    if (std::fabs(p[i] - q[i]) > 1e-5f * (1 + std::fabs(p[i]))) return false;
  return true;
}

}  // namespace engine::detail
