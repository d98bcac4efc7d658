#pragma once
// An axis-aligned box in the object's local space (it turns and scales with the object).
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
 public:
  // size: full width and height in local units, both > 0.
  explicit BoxCollider2D(Vec2 size = {1, 1}, Collider2DDef def = {});

  Vec2 size() const { return m_Size; }
  void SetSize(Vec2 size);  // both > 0, else refused

 private:
  void BuildShape(detail::FixtureBuilder& builder) const override;
  static bool CheckBoxSize(Vec2 size);

  Vec2 m_Size{1, 1};
};

}  // namespace engine
