/*
 * Checks a chain of points once, at construction, and hands it to the fixture builder whenever the
 * collider builds its shape.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/detail/FixtureBuilder.h"

namespace engine {

// A refused chain leaves m_Points empty, so BuildShape adds nothing and the collider has no
// fixtures.
EdgeCollider2D::EdgeCollider2D(std::span<const Vec2> points, Collider2DDef def) : Collider2D(def) {
  if (CheckPoints(points)) m_Points.assign(points.begin(), points.end());
}

bool EdgeCollider2D::CheckPoints(std::span<const Vec2> points) {
  if (points.size() < 2) {
    Log::Error("[EdgeCollider2D] refused a chain of " + std::to_string(points.size()) + " points; 2 or more are needed");
    return false;
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!IsFinite(points[i])) {
      Log::Error("[EdgeCollider2D] refused a chain with a non-finite point");
      return false;
    }
    // Equal neighbours would make a segment with no length and so no direction.
    if (i > 0 && points[i] == points[i - 1]) {
      Log::Error("[EdgeCollider2D] refused a chain with two equal neighbouring points");
      return false;
    }
  }
  return true;
}

void EdgeCollider2D::BuildShape(detail::FixtureBuilder& builder) const {
  if (!m_Points.empty()) builder.AddTwoSidedChain(m_Points, offset());
}

}  // namespace engine
