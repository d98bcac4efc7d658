#pragma once
// A convex polygon of 3 to 8 points in the object's local space, in either winding.
#include <span>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
 public:
  static constexpr int MaxPoints = 8;

  // Points that are not a convex polygon of 3 to 8 points are refused: the collider has no shape.
  explicit PolygonCollider2D(std::span<const Vec2> points, Collider2DDef def = {});

  const std::vector<Vec2>& points() const { return m_Points; }

 private:
  void BuildShape(detail::FixtureBuilder& builder) const override;
  static bool CheckPoints(std::span<const Vec2> points);

  std::vector<Vec2> m_Points;
};

}  // namespace engine
