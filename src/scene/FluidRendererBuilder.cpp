#include "scene/FluidRendererBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/EdgeCollider2D.h"
#include "gameplay/Cup.h"
#include "gameplay/FluidDispenser.h"
#include "gameplay/FluidHolder.h"
#include "gameplay/FluidRenderer.h"
#include "scene/GameLayers.h"
#include "scene/PiecePrefabs.h"

namespace quorvin::mox::scene {

FluidSurfaceDef FluidRendererBuilder::Surface() {
  constexpr float r = PiecePrefabs::FLUID_RADIUS;
  // Reaching well past its neighbours, a drop merges with them into a level surface.
  return {.cellSize = 0.55f * r,
          .blobRadius = 2.7f * r,
          .threshold = 0.3f,
          .surfaceWidth = 0.6f * r,
          .surfaceLightening = 0.8f,
          .glowWidth = 2.4f * r,
          .glowLightening = 0.35f,
          // See-through enough for what sank in it to show, thick enough to read as a drink.
          .bodyAlpha = 0.8f,
          // Drops resting side by side make a level top, and two fluids blend over a few drops.
          .levelCells = 4,
          .mixCells = 7,
          // Darker and cooler against the glass and deeper down: the drink has a volume and a rim of
          // its own, milk included.
          .shadeWidth = 4 * r,
          .depthShade = 0.4f,
          .depthRange = 2,
          .shade = {0.62f, 0.68f, 0.86f, 1},
          .featherWidth = 0.5f * r,
          .wallSoftness = 0.4f * r,
          // The drops' own sprites are drawn a little wider than they collide: the liquid covers them
          // up to the glass's outline, which hides its edge.
          .wallOutset = 0.45f * r};
}

FluidRenderer& FluidRendererBuilder::Build(engine::Scene& scene, Cup& cup, const FluidDispenser& dispenser) {
  FluidRendererDef def;
  def.pieceParents = {&dispenser.InstantiationParent(), &cup.FluidHolder().transform()};
  def.dispenser = &dispenser;
  // The glass's inner wall, at the cup's centre like the renderer.
  if (const auto* wall = cup.gameObject().GetComponentInChildren<engine::EdgeCollider2D>(true))
    def.vessel = wall->points();
  def.surface = Surface();

  engine::GameObject* liquid = scene.CreateGameObject("Liquid", &cup.transform());
  liquid->SetLayer(GameLayers::CUP);
  auto& renderer = liquid->AddComponent<FluidRenderer>(std::move(def));
  renderer.SetSortingLayerName("Ingredients");
  renderer.SetSortingOrder(SORTING_ORDER);
  return renderer;
}

}  // namespace quorvin::mox::scene
