#pragma once
// The geometry of a path tween: a curve from a start point through waypoints, walked at
// constant speed by way of a table of distances sampled along it.
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"

namespace engine::detail {

class TweenPath final {
 public:
  TweenPath() = default;
  TweenPath(std::span<const Vec3> waypoints, PathDef def);

  // Fixes the start point (known only when the tween starts) and measures the curve.
  void Build(Vec3 start);
  // Moves the whole path; its measures stay.
  void Shift(Vec3 offset);
  // The point reached after fraction t of the path's length; exact at the start, the end and every waypoint.
  Vec3 Evaluate(float t) const;
  Vec3 First() const { return m_Points.front(); }
  Vec3 Last() const { return m_Points.back(); }

 private:
  int SegmentCount() const;
  int SamplesPerSegment() const;
  Vec3 PointOnSegment(std::size_t segment, float u) const;

  std::vector<Vec3> m_Points;     // the start, then the waypoints
  std::vector<float> m_Distance;  // length from the start to each sample
  PathDef m_Def;
};

}  // namespace engine::detail
