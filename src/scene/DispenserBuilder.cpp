#include "scene/DispenserBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/FluidDispenser.h"
#include "scene/PiecePrefabs.h"
#include "scene/SceneLayout.h"
#include "scene/ScenePictures.h"

namespace quorvin::mox::scene {

namespace {
constexpr float DISPENSER_WIDTH = 400 / SceneLayout::PICTURE_UNITS_PER_WORLD_UNIT;
// The nozzle's mouth, at its picture's (200, 270) of 400 x 300.
constexpr engine::Vec3 NOZZLE{0, (150 - 270) / SceneLayout::PICTURE_UNITS_PER_WORLD_UNIT, 0};
// The column the machine hangs from rises out of sight from just inside its top: taller screens show
// more of it above the machine, never a machine cut off in mid-air.
constexpr engine::Vec3 MOUNT_FOOT{0, SceneLayout::DISPENSER.y + (150 - 20) / SceneLayout::PICTURE_UNITS_PER_WORLD_UNIT, 0};
}  // namespace

FluidDispenser& DispenserBuilder::Build(engine::Scene& scene, const ScenePictures& pictures, Cup& cup) {
  engine::GameObject* pieces = scene.CreateGameObject("Ingredients");

  engine::GameObject* dispenser = scene.CreateGameObject("FluidDispenser");
  dispenser->transform().SetPosition(SceneLayout::DISPENSER);
  dispenser->AddComponent<engine::SpriteRenderer>(pictures.Load("sprites/scene/Dispenser.svg", DISPENSER_WIDTH))
      .SetSortingLayerName("Default");
  engine::GameObject* mount = scene.CreateGameObject("DispenserMount");
  mount->transform().SetPosition(MOUNT_FOOT);
  auto& column = mount->AddComponent<engine::SpriteRenderer>(
      pictures.Load("sprites/scene/DispenserMount.svg", DISPENSER_WIDTH, {0.5f, 0}));
  column.SetSortingLayerName("Default");
  column.SetSortingOrder(-1);
  engine::GameObject* pivot = scene.CreateGameObject("InstantiationPivot", &dispenser->transform());
  pivot->transform().SetLocalPosition(NOZZLE);

  return dispenser->AddComponent<FluidDispenser>(FluidDispenserDef{.instantiationPivot = &pivot->transform(),
                                                                   .instantiationParent = &pieces->transform(),
                                                                   .cup = &cup,
                                                                   .pieceTemplates = PiecePrefabs::Build()});
}

}  // namespace quorvin::mox::scene
