/*
 * Destroys the game object of whatever collider enters the trigger, without checking what it is.
 */
#include "gameplay/FluidDestroyer.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"

namespace quorvin::mox {

void FluidDestroyer::OnTriggerEnter2D(engine::Collider2D& other) { engine::Destroy(&other.gameObject()); }

}  // namespace quorvin::mox
