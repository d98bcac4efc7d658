/*
 * Sets the layer rules in physics, then builds the cup and the machines around it inside one build
 * scope, and returns pointers to the cup, the dispenser and the conveyor.
 */
#include "scene/GameplayBuilder.h"

#include "engine/core/Scene.h"
#include "scene/ConveyorBuilder.h"
#include "scene/CupBuilder.h"
#include "scene/DispenserBuilder.h"
#include "scene/GameLayers.h"
#include "scene/PlayAreaBuilder.h"
#include "scene/ScenePictures.h"

namespace quorvin::mox::scene {

GameplayObjects GameplayBuilder::Build(engine::Scene& scene, engine::Physics2D& physics,
                                       const std::filesystem::path& contentDir) {
  GameLayers::Apply(physics);
  const ScenePictures pictures(contentDir);
  engine::Scene::BuildScope build(scene);
  GameplayObjects objects;
  // The cup comes first because the dispenser's and the conveyor's builders each take a reference
  // to it.
  objects.cup = &CupBuilder::Build(scene, pictures);
  objects.dispenser = &DispenserBuilder::Build(scene, pictures, *objects.cup);
  objects.conveyor = &ConveyorBuilder::Build(scene, pictures, *objects.cup);
  PlayAreaBuilder::Build(scene);
  return objects;
}

}  // namespace quorvin::mox::scene
