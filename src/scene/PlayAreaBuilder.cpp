/*
 * Builds three static boxes under one "PlayArea" object, each a trigger on the destroyer layer
 * carrying a FluidDestroyer.
 */
#include "scene/PlayAreaBuilder.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "gameplay/FluidDestroyer.h"
#include "scene/GameLayers.h"

namespace quorvin::mox::scene {

namespace {

struct Zone {
  const char* name;
  engine::Vec3 at;
  engine::Vec2 size;
};
// Centre, then full size: the bottom zone spans y -10 to -6 / 2 around -8, that is -9 to -7, and
// the side zones begin at x -7 and 7.
constexpr std::array<Zone, 3> ZONES{{
    {"DestroyerBottom", {0, -8, 0}, {40, 2}},
    {"DestroyerLeft", {-8, 0, 0}, {2, 30}},
    {"DestroyerRight", {8, 0, 0}, {2, 30}},
}};

}  // namespace

void PlayAreaBuilder::Build(engine::Scene& scene) {
  engine::GameObject* area = scene.CreateGameObject("PlayArea");
  for (const Zone& zone : ZONES) {
    engine::GameObject* go = scene.CreateGameObject(zone.name, &area->transform());
    go->SetLayer(GameLayers::DESTROYER);
    go->transform().SetPosition(zone.at);
    // As triggers the zones let pieces pass in instead of holding them up.
    go->AddComponent<engine::BoxCollider2D>(zone.size, engine::Collider2DDef{.isTrigger = true});
    go->AddComponent<FluidDestroyer>();
  }
}

}  // namespace quorvin::mox::scene
