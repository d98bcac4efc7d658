#pragma once
// An open chain of line segments through 2 or more points in the object's local space. It is
// solid from both sides, whichever way the points run, and smooth where segments meet, so a
// cup's inside can be drawn as one chain.
#include <span>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
 public:
  // Fewer than 2 points, non-finite points or two equal neighbours are refused: no shape.
  explicit EdgeCollider2D(std::span<const Vec2> points, Collider2DDef def = {});

  const std::vector<Vec2>& points() const { return m_Points; }

 private:
  void BuildShape(detail::FixtureBuilder& builder) const override;
  static bool CheckPoints(std::span<const Vec2> points);

  std::vector<Vec2> m_Points;
};

}  // namespace engine
