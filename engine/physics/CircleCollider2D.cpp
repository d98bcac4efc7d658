/*
 * Gives the simulation a circle and rebuilds it when the radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/detail/FixtureBuilder.h"

namespace engine {

CircleCollider2D::CircleCollider2D(float radius, Collider2DDef def) : Collider2D(def) {
  if (CheckSize("CircleCollider2D", "radius", radius)) m_Radius = radius;
}

void CircleCollider2D::SetRadius(float radius) {
  // A refused radius keeps the old one, and the fixtures aren't rebuilt.
  if (!CheckSize("CircleCollider2D", "radius", radius)) return;
  m_Radius = radius;
  Rebuild();
}

void CircleCollider2D::BuildShape(detail::FixtureBuilder& builder) const { builder.AddCircle(offset(), m_Radius); }

}  // namespace engine
