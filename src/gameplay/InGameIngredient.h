#pragma once
// One poured piece of an ingredient: a small physics body tinted with the ingredient's colour. A
// solid tagged "UncollidedSolid" moves to the "ToppingsNoCollision" layer shortly after it first
// touches fluid, so it settles into the drink instead of riding on top of it.
#include "data/Ingredient.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/physics/fwd.h"
#include "engine/render/fwd.h"
#include "engine/routine/Routine.h"

namespace quorvin::mox {

class InGameIngredient final : public engine::Behaviour {
 public:
  static constexpr float LAYER_CHANGE_DELAY = 0.05f;  // seconds after the first touch of fluid

  const data::Ingredient* Ingredient() const { return m_Ingredient; }
  // Binds the piece and tints it with the ingredient's colour.
  void SetIngredient(const data::Ingredient& ingredient);
  // Tweens the tint to `color` over `duration` seconds.
  void FadeTo(engine::Color color, float duration);
  // Stops the piece: its body turns kinematic and it becomes a child of `parent`, where it is.
  void Freeze(engine::Transform& parent);
  // As Freeze, and the body leaves the simulation.
  void FreezeNoMass(engine::Transform& parent);
  // How fast the piece moves, world units per second.
  float Speed() const;

 protected:
  void Awake() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  engine::Routine Co_LeaveFluidCollisions();

  engine::SpriteRenderer* m_Renderer = nullptr;
  const data::Ingredient* m_Ingredient = nullptr;
  engine::Rigidbody2D* m_Rigidbody = nullptr;
};

}  // namespace quorvin::mox
