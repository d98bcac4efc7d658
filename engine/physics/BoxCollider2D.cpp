/*
 * Gives the simulation a box as four corners, refusing sizes that aren't positive and finite.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/detail/FixtureBuilder.h"

namespace engine {

BoxCollider2D::BoxCollider2D(Vec2 size, Collider2DDef def) : Collider2D(def) {
  // A refused size leaves the 1 by 1 default.
  if (CheckBoxSize(size)) m_Size = size;
}

void BoxCollider2D::SetSize(Vec2 size) {
  if (!CheckBoxSize(size)) return;
  m_Size = size;
  Rebuild();
}

bool BoxCollider2D::CheckBoxSize(Vec2 size) {
  return CheckSize("BoxCollider2D", "width", size.x) && CheckSize("BoxCollider2D", "height", size.y);
}

void BoxCollider2D::BuildShape(detail::FixtureBuilder& builder) const {
  Vec2 h = m_Size * 0.5f;
  // Size (4, 2) gives corners from (-2, -1) counterclockwise to (-2, 1).
  const Vec2 corners[] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  builder.AddPolygon(corners, offset());
}

}  // namespace engine
