/*
 * Does the rotation and matrix arithmetic: Euler angles in and out, turning vectors,
 * interpolation, and building, applying and inverting affine matrices. In a product the right
 * operand acts first, for quaternions and matrices alike. EulerAngles undoes exactly the factor
 * order fixed in Euler, so the two must change together.
 */
#include "engine/core/Math.h"

namespace engine {

// Half the angle is used because turning a vector applies the quaternion on both sides: 90 degrees
// about z gives z = w = 0.7071.
Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.Normalized();
  float half = degrees * Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

// Brings an angle into [0, 360): -90 becomes 270. Values from 359.9995 up become 0, so a tiny
// negative rounding error does not read as almost a full turn.
static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 359.9995f) r = 0;
  return r;
}

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  float sx = 2 * (w * x - y * z);
  // Rounding can push the sine just past 1, where asin would return NaN.
  sx = Clamp(sx, -1, 1);
  float ex, ey, ez;
  // With x at plus or minus 90 degrees, y and z turn about the same line and cannot be told apart.
  // The whole turn goes to y: Euler(90, 30, 10) reads back as about (90, 20, 0).
  if (std::fabs(sx) > 0.99999f) {
    ex = std::asin(sx);
    ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    ez = 0;
  } else {
    ex = std::asin(sx);
    ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
    ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
  }
  return {Wrap360(ex * Rad2Deg), Wrap360(ey * Rad2Deg), Wrap360(ez * Rad2Deg)};
}

Quat Quat::Normalized() const {
  float l = std::sqrt(x * x + y * y + z * z + w * w);
  // Too short to hold a direction; the identity is returned instead of dividing by almost zero.
  if (l < 1e-12f) return {};
  return {x / l, y / l, z / l, w / l};
}

Quat Quat::operator*(Quat o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
  Vec3 q{x, y, z};
  // Expanded form of q * v * inverse(q), which holds for unit quaternions only.
  Vec3 t = Vec3::Cross(q, v) * 2.0f;
  return v + t * w + Vec3::Cross(q, t);
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
  float d = Dot(a, b);
  // q and -q are the same rotation; flipping one makes the blend take the shorter arc.
  if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
  // For nearly equal rotations sin(theta) approaches 0 and the weights below would lose precision,
  // so a straight blend is normalised instead.
  if (d > 0.9995f) {
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}.Normalized();
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
  Mat4 out;
  // The columns are the rotated axes, each scaled by its own factor, so scale acts before
  // rotation.
  Vec3 cx = r * Vec3{1, 0, 0} * s.x, cy = r * Vec3{0, 1, 0} * s.y, cz = r * Vec3{0, 0, 1} * s.z;
  out.m[0] = cx.x; out.m[1] = cx.y; out.m[2] = cx.z; out.m[3] = 0;
  out.m[4] = cy.x; out.m[5] = cy.y; out.m[6] = cy.z; out.m[7] = 0;
  out.m[8] = cz.x; out.m[9] = cz.y; out.m[10] = cz.z; out.m[11] = 0;
  out.m[12] = t.x; out.m[13] = t.y; out.m[14] = t.z; out.m[15] = 1;
  return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float v = 0;
      for (int k = 0; k < 4; ++k) v += m[k * 4 + row] * o.m[c * 4 + k];
      r.m[c * 4 + row] = v;
    }
  return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::AffineInverse() const {
  // Inverse of the 3x3 part by cofactors, then the translation.
  const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
  float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  Mat4 r;
  // A matrix flattened by a zero scale has no inverse and yields the identity. So does a uniform
  // scale of 1e-7, whose determinant is 1e-21.
  if (std::fabs(det) < 1e-20f) return r;
  float inv = 1.0f / det;
  r.m[0] = A * inv; r.m[4] = -(b * i - c * h) * inv; r.m[8] = (b * f - c * e) * inv;
  r.m[1] = B * inv; r.m[5] = (a * i - c * g) * inv;  r.m[9] = -(a * f - c * d) * inv;
  r.m[2] = C * inv; r.m[6] = -(a * h - b * g) * inv; r.m[10] = (a * e - b * d) * inv;
  Vec3 t{m[12], m[13], m[14]};
  // Undoing p' = M * p + t gives p = inv(M) * p' - inv(M) * t, hence the negated translation.
  Vec3 it = r.MultiplyVector(t);
  r.m[12] = -it.x; r.m[13] = -it.y; r.m[14] = -it.z;
  return r;
}

}  // namespace engine
