#include "engine/physics/detail/FixtureBuilder.h"

#include <cmath>
#include <vector>

namespace engine::detail {

namespace {
b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
}  // namespace

void FixtureBuilder::Add(const b2Shape& shape) {
  b2FixtureDef def = m_Base;
  def.shape = &shape;
  m_Body.CreateFixture(&def);
}

void FixtureBuilder::AddCircle(Vec2 center, float radius) {
  b2CircleShape circle;
  circle.m_p = ToB2(m_ToBody.Apply(center));
  circle.m_radius = radius * m_ToBody.MaxAxisScale();
  if (!(circle.m_radius > 0) || !std::isfinite(circle.m_radius)) return;
  Add(circle);
}

void FixtureBuilder::AddPolygon(std::span<const Vec2> points, Vec2 offset) {
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return;
  b2Vec2 v[b2_maxPolygonVertices];
  const int n = static_cast<int>(points.size());
  float twiceArea = 0;
  for (int i = 0; i < n; ++i) v[i] = ToB2(m_ToBody.Apply(points[static_cast<std::size_t>(i)] + offset));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < i; ++j)
      if (b2DistanceSquared(v[i], v[j]) < b2_linearSlop * b2_linearSlop) return;  // Box2D would weld them
    twiceArea += b2Cross(v[i], v[(i + 1) % n]);
  }
  // Below this Box2D cannot find a centroid and would substitute a unit box.
  if (!(std::fabs(twiceArea) > 2 * b2_linearSlop * b2_linearSlop)) return;
  b2PolygonShape polygon;
  polygon.Set(v, n);
  Add(polygon);
}

void FixtureBuilder::AddTwoSidedChain(std::span<const Vec2> points, Vec2 offset) {
  std::vector<b2Vec2> forward;
  forward.reserve(points.size());
  for (Vec2 p : points) {
    b2Vec2 v = ToB2(m_ToBody.Apply(p + offset));
    // Box2D needs neighbours farther apart than its slop; closer ones are one point to it anyway.
    if (!forward.empty() && b2DistanceSquared(v, forward.back()) <= b2_linearSlop * b2_linearSlop) continue;
    forward.push_back(v);
  }
  if (forward.size() < 2) return;
  AddChain(forward);
  std::vector<b2Vec2> backward(forward.rbegin(), forward.rend());
  AddChain(backward);
}

void FixtureBuilder::AddChain(std::span<const b2Vec2> v) {
  // The ghost vertices fold back onto the chain, so its ends are round caps that collide instead
  // of open ends that let a piece slip past the tip of a wall.
  const std::size_t n = v.size();
  b2ChainShape chain;
  chain.CreateChain(v.data(), static_cast<int32>(n), v[1], v[n - 2]);
  Add(chain);
}

}  // namespace engine::detail
