/*
 * Assembles the counter scenery under one "Conveyor" root: a still counter picture, a belt with a
 * scrolling texture, and two groups of dressing. Everything is drawn on the "Background" sorting
 * layer, where the order numbers stack counter, belt and dressings from back to front. The
 * constants turn measurements in the pictures into world positions relative to the counter's top.
 * The finished objects are then handed to a Conveyor component on the root, together with the cup,
 * which must already have its fluid holder.
 */
#include "scene/ConveyorBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ScrollingTextureRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Conveyor.h"
#include "gameplay/Cup.h"
#include "gameplay/FluidHolder.h"
#include "scene/SceneLayout.h"
#include "scene/ScenePictures.h"

namespace quorvin::mox::scene {

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float UNIT = 1 / SceneLayout::PICTURE_UNITS_PER_WORLD_UNIT;
// The counter's picture is 1080 x 300 with its top surface at y 30; drawn as wide as a 9:16 view.
constexpr float COUNTER_WIDTH = 10.8f;
constexpr float COUNTER_SCALE = COUNTER_WIDTH / 1080;
// A sprite is placed by its centre, picture y 150, so the centre goes 120 picture units below the
// top surface: 120 * 0.01 = 1.2 world units under COUNTER_TOP.
constexpr Vec3 COUNTER{0, SceneLayout::COUNTER_TOP - (150 - 30) * COUNTER_SCALE, 0};
constexpr float BELT_WIDTH = 6;
constexpr float BELT_HEIGHT = 0.3f;
// Keeps the picture's proportions: at a height of 0.3 one tile is 0.3 * 256 / 64 = 1.2 wide, so
// the belt of 6 shows exactly 5 repeats.
constexpr float BELT_TILE = BELT_HEIGHT * 256 / 64;  // the belt's picture tiles every 256 x 64
constexpr Vec3 BELT{0, SceneLayout::COUNTER_TOP - BELT_HEIGHT / 2, 0};
// Dressing pictures are 200 x 300 and stand on their y 294.
constexpr float DRESSING_WIDTH = 200 * UNIT;
constexpr float DRESSING_Y = SceneLayout::COUNTER_TOP + (294 - 150) * UNIT;
constexpr float DRESSING_X = 2.7f;

GameObject& Picture(engine::Scene& scene, const ScenePictures& pictures, const std::string& path, float width,
                    engine::Transform* parent, Vec3 position, int order) {
  // The object takes the file's name, extension included. A path without a slash is used whole,
  // because npos + 1 wraps to 0.
  GameObject* go = scene.CreateGameObject(path.substr(path.rfind('/') + 1), parent);
  go->transform().SetPosition(position);
  auto& renderer = go->AddComponent<engine::SpriteRenderer>(pictures.Load(path, width));
  renderer.SetSortingLayerName("Background");
  renderer.SetSortingOrder(order);
  return *go;
}

}  // namespace

Conveyor& ConveyorBuilder::Build(engine::Scene& scene, const ScenePictures& pictures, Cup& cup) {
  GameObject* root = scene.CreateGameObject("Conveyor");
  engine::Transform* parent = &root->transform();
  Picture(scene, pictures, "sprites/scene/Counter.svg", COUNTER_WIDTH, parent, COUNTER, 0);

  // A unit rectangle scaled to the belt, so texture repeats per world unit read off the scale.
  GameObject* belt = scene.CreateGameObject("Belt", parent);
  belt->transform().SetPosition(BELT);
  belt->transform().SetLocalScale({BELT_WIDTH, BELT_HEIGHT, 1});
  auto& scrolling = belt->AddComponent<engine::ScrollingTextureRenderer>();
  scrolling.SetTexture(pictures.Texture("sprites/scene/ConveyorBelt.svg", BELT_HEIGHT));
  scrolling.SetTextureScale({BELT_WIDTH / BELT_TILE, 1});
  scrolling.SetSortingLayerName("Background");
  scrolling.SetSortingOrder(1);

  GameObject* normal = scene.CreateGameObject("Normal", parent);
  Picture(scene, pictures, "sprites/scene/Plant.svg", DRESSING_WIDTH, &normal->transform(),
          {-DRESSING_X, DRESSING_Y, 0}, 2);
  Picture(scene, pictures, "sprites/scene/Jar.svg", DRESSING_WIDTH, &normal->transform(), {DRESSING_X, DRESSING_Y, 0},
          2);
  GameObject* boss = scene.CreateGameObject("Boss", parent);
  // The ends are centred on the belt's left and right edges, x -3 and 3, so half of each reaches
  // past the belt.
  for (float side : {-1.0f, 1.0f})
    Picture(scene, pictures, "sprites/scene/ConveyorEnd.svg", BELT_HEIGHT, &boss->transform(),
            {side * BELT_WIDTH / 2, BELT.y, 0}, 2);

  // Both dressing groups are still active at this point; the component receives them as separate
  // objects, so each must stay a single parent of its pictures.
  return root->AddComponent<Conveyor>(ConveyorDef{.normal = normal,
                                                  .boss = boss,
                                                  .cup = &cup.gameObject(),
                                                  .fluidHolder = &cup.FluidHolder().gameObject(),
                                                  .movingConveyor = &belt->transform()});
}

}  // namespace quorvin::mox::scene
