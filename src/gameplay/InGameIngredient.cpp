/*
 * Ties a physics body and its sprite to one ingredient, and changes how that body takes part in
 * the physics once the piece lands or is frozen. Awake fetches the renderer and body that the
 * other methods use unchecked, so it has to run before them. Tags on both colliding objects decide
 * whether a touch starts the delayed layer change.
 */
#include "gameplay/InGameIngredient.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/SpriteTweens.h"

namespace quorvin::mox {

void InGameIngredient::Awake() {
  m_Renderer = GetComponent<engine::SpriteRenderer>();
  m_Rigidbody = GetComponent<engine::Rigidbody2D>();
}

void InGameIngredient::SetIngredient(const data::Ingredient& ingredient) {
  m_Ingredient = &ingredient;
  m_Renderer->SetColor(ingredient.IngredientColor);
}

void InGameIngredient::FadeTo(engine::Color color, float duration) { SpriteTweens::Tint(*m_Renderer, color, duration); }

void InGameIngredient::Freeze(engine::Transform& parent) {
  m_Rigidbody->SetBodyType(engine::RigidbodyType2D::Kinematic);
  transform().SetParent(&parent, true);
}

void InGameIngredient::FreezeNoMass(engine::Transform& parent) {
  Freeze(parent);
  m_Rigidbody->SetSimulated(false);
}

float InGameIngredient::Speed() const { return m_Rigidbody->velocity().Length(); }

void InGameIngredient::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.collider->CompareTag("Fluid") || !CompareTag("UncollidedSolid")) return;
  // Clearing the tag at once makes this happen one time: further fluid contacts during the delay
  // fail the check above and start no second routine.
  gameObject().SetTag("Untagged");
  StartRoutine(Co_LeaveFluidCollisions());
}

engine::Routine InGameIngredient::Co_LeaveFluidCollisions() {
  // A short moment on the surface lets the fluid slow the solid down before it sinks in.
  co_await engine::WaitForSeconds{LAYER_CHANGE_DELAY};
  gameObject().SetLayer(engine::LayerMask::NameToLayer("ToppingsNoCollision"));
}

}  // namespace quorvin::mox
