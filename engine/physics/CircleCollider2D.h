#pragma once
// A circle. Under a non-uniform scale it grows with the longer axis.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
 public:
  // radius in local units, > 0.
  explicit CircleCollider2D(float radius = 0.5f, Collider2DDef def = {});

  float radius() const { return m_Radius; }
  void SetRadius(float radius);  // > 0, else refused

 private:
  void BuildShape(detail::FixtureBuilder& builder) const override;

  float m_Radius = 0.5f;
};

}  // namespace engine
