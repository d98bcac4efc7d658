#include "scene/GameLayers.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SortingLayer.h"

namespace quorvin::mox::scene {

void GameLayers::Apply(engine::Physics2D& physics) {
  engine::LayerMask::SetLayerName(CUP, "Cup");
  engine::LayerMask::SetLayerName(INGREDIENTS, "Ingredients");
  engine::LayerMask::SetLayerName(TOPPINGS_NO_COLLISION, "ToppingsNoCollision");
  engine::LayerMask::SetLayerName(DESTROYER, "Destroyer");
  engine::LayerMask::SetLayerName(CUP_SHADOW, "CupShadow");

  // The holder's trigger hears pieces only, not the glass around it.
  physics.IgnoreLayerCollision(CUP, CUP);
  // A boss cup slides off the play area and back without being destroyed.
  physics.IgnoreLayerCollision(CUP, DESTROYER);
  physics.IgnoreLayerCollision(DESTROYER, DESTROYER);
  // Toppings and jellies settle into the fluid instead of floating on it.
  physics.IgnoreLayerCollision(INGREDIENTS, TOPPINGS_NO_COLLISION);

  // Pieces show through the glass; the scanner sweeps over everything.
  engine::SortingLayer::SetLayers({"Background", "Default", "Ingredients", "Cup", "Foreground"});
}

}  // namespace quorvin::mox::scene
