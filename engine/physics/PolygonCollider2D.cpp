/*
 * Points are checked once, at construction; a refused set leaves the stored list empty, and
 * BuildShape then adds nothing to the builder.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <string>

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/physics/detail/FixtureBuilder.h"

namespace engine {

// Box2D polygons have a fixed vertex capacity, so raising MaxPoints past it must not compile.
static_assert(PolygonCollider2D::MaxPoints <= b2_maxPolygonVertices);

PolygonCollider2D::PolygonCollider2D(std::span<const Vec2> points, Collider2DDef def) : Collider2D(def) {
  if (CheckPoints(points)) m_Points.assign(points.begin(), points.end());
}

bool PolygonCollider2D::CheckPoints(std::span<const Vec2> points) {
  const std::size_t n = points.size();
  if (n < 3 || n > MaxPoints) {
    Log::Error("[PolygonCollider2D] refused a polygon of " + std::to_string(n) + " points; 3 to 8 are allowed");
    return false;
  }
  // Convex with a real area: every turn goes the same way and none is straight.
  float sign = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // The indices wrap, so the corners at the last and first points are tested too.
    Vec2 p = points[i], q = points[(i + 1) % n], r = points[(i + 2) % n];
    if (!IsFinite(p)) {
      Log::Error("[PolygonCollider2D] refused a polygon with a non-finite point");
      return false;
    }
    // Cross product of consecutive edges: (0,0), (1,0), (1,1) gives 1*1 - 0*0 = 1, a left turn;
    // clockwise corners come out negative.
    float turn = (q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x);
    if (turn == 0 || (sign != 0 && (turn > 0) != (sign > 0))) {
      Log::Error("[PolygonCollider2D] refused a polygon that is not convex or has no area");
      return false;
    }
    sign = turn;
  }
  return true;
}

void PolygonCollider2D::BuildShape(detail::FixtureBuilder& builder) const {
  if (!m_Points.empty()) builder.AddPolygon(m_Points, offset());
}

}  // namespace engine
