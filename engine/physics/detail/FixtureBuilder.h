#pragma once
// Turns a collider's shape, given in its object's local space, into fixtures on a Box2D body:
// applies the collider's pose in the body's frame and the world-to-physics scale, and leaves out
// what the solver could not take (a shape scaled down to nothing), so that it never sees a
// degenerate shape.
#include <span>

#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/physics/detail/Geometry.h"

namespace engine::detail {

class FixtureBuilder final {
 public:
  // localToBody maps local points to the body's frame in physics units.
  FixtureBuilder(b2Body& body, const b2FixtureDef& base, const Affine2& localToBody)
      : m_Body(body), m_Base(base), m_ToBody(localToBody) {}

  void AddCircle(Vec2 center, float radius);
  void AddPolygon(std::span<const Vec2> points, Vec2 offset);  // convex, at most 8 points
  // Box2D chains collide on one side only; a second chain run backwards gives the other side.
  void AddTwoSidedChain(std::span<const Vec2> points, Vec2 offset);

 private:
  void AddChain(std::span<const b2Vec2> vertices);
  void Add(const b2Shape& shape);

  b2Body& m_Body;
  b2FixtureDef m_Base;
  Affine2 m_ToBody;
};

}  // namespace engine::detail
