/*
 * Turns waypoints into a curve that can be walked at constant speed. The constructor reserves slot
 * 0 for the start; Build fills it and tabulates the distance from the start to each sample;
 * Evaluate searches that table to turn a fraction of the length into a segment and a parameter on
 * it. Build must run before Evaluate, which reads the table's last entry.
 */
#include "engine/tween/detail/TweenPath.h"

#include <algorithm>

namespace engine::detail {

TweenPath::TweenPath(std::span<const Vec3> waypoints, PathDef def) : m_Def(def) {
  m_Points.reserve(waypoints.size() + 1);
  m_Points.push_back({});
  m_Points.insert(m_Points.end(), waypoints.begin(), waypoints.end());
}

int TweenPath::SegmentCount() const {
  int points = static_cast<int>(m_Points.size());
  // Neighbouring cubic segments share an end point: 7 points give (7 - 1) / 3 = 2 segments.
  return m_Def.type == PathType::CubicBezier ? (points - 1) / 3 : points - 1;
}

// Straight segments are measured exactly by their ends.
int TweenPath::SamplesPerSegment() const { return m_Def.type == PathType::Linear ? 1 : m_Def.resolution; }

void TweenPath::Build(Vec3 start) {
  m_Points.front() = start;
  auto samples = static_cast<std::size_t>(SamplesPerSegment());
  std::size_t total = static_cast<std::size_t>(SegmentCount()) * samples;
  m_Distance.resize(total + 1);
  m_Distance[0] = 0;
  Vec3 previous = start;
  for (std::size_t i = 1; i <= total; ++i) {
    // u ends at exactly 1 on each segment: with 10 samples, i = 10 is segment 0 at u = 1 and i =
    // 11 is segment 1 at u = 0.1.
    Vec3 p = PointOnSegment((i - 1) / samples, static_cast<float>((i - 1) % samples + 1) / static_cast<float>(samples));
    m_Distance[i] = m_Distance[i - 1] + (p - previous).Length();
    previous = p;
  }
}

void TweenPath::Shift(Vec3 offset) {
  for (Vec3& p : m_Points) p += offset;
}

Vec3 TweenPath::Evaluate(float t) const {
  float length = m_Distance.back();
  // Written as !(t > 0) so that NaN also gives the start point.
  if (!(t > 0) || length <= 0) return m_Points.front();
  if (t >= 1) return m_Points.back();
  float d = t * length;
  // The entry before the first one beyond d opens the step holding d: with distances 0, 2, 6 and d
  // = 3, sample is 1 and within is 0.25.
  auto after = std::upper_bound(m_Distance.begin(), m_Distance.end(), d);
  auto sample = static_cast<std::size_t>(after - m_Distance.begin()) - 1;
  float step = m_Distance[sample + 1] - m_Distance[sample];
  float within = step > 0 ? (d - m_Distance[sample]) / step : 0;
  auto samples = static_cast<std::size_t>(SamplesPerSegment());
  return PointOnSegment(sample / samples, (static_cast<float>(sample % samples) + within) / static_cast<float>(samples));
}

Vec3 TweenPath::PointOnSegment(std::size_t segment, float u) const {
  const std::vector<Vec3>& p = m_Points;
  switch (m_Def.type) {
    case PathType::Linear:
      return Vec3::Lerp(p[segment], p[segment + 1], u);
    case PathType::CatmullRom: {
      // The ends get mirrored neighbours, so the curve leaves the start and reaches the end head-on.
      std::size_t last = p.size() - 1;
      Vec3 p1 = p[segment], p2 = p[segment + 1];
      Vec3 p0 = segment > 0 ? p[segment - 1] : p1 * 2 - p2;
      Vec3 p3 = segment + 2 <= last ? p[segment + 2] : p2 * 2 - p1;
      float u2 = u * u, u3 = u2 * u;
      // At u = 0 this reduces to p1 and at u = 1 to p2, so neighbouring segments meet at their
      // waypoint.
      return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
    }
    case PathType::CubicBezier: {
      Vec3 a = p[segment * 3], c1 = p[segment * 3 + 1], c2 = p[segment * 3 + 2], b = p[segment * 3 + 3];
      float v = 1 - u;
      return a * (v * v * v) + c1 * (3 * v * v * u) + c2 * (3 * v * u * u) + b * (u * u * u);
    }
  }
  return p[segment];
}

}  // namespace engine::detail
