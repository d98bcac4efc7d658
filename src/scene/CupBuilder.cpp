#include "scene/CupBuilder.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/Cup.h"
#include "gameplay/CupShadow.h"
#include "gameplay/FluidHolder.h"
#include "scene/GameLayers.h"
#include "scene/SceneLayout.h"
#include "scene/ScenePictures.h"
#include "scene/ShapeTextures.h"

namespace quorvin::mox::scene {

namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

constexpr float CUP_WIDTH = 300 / SceneLayout::PICTURE_UNITS_PER_WORLD_UNIT;
// The lid's bottom ring (its picture's y 150) meets the glass at the glass's y 42.
constexpr Vec3 LID{0, (180 - 42 + 150 - 80) / SceneLayout::PICTURE_UNITS_PER_WORLD_UNIT, 0};
constexpr Vec3 SCAN_FX{0, -1.6f, 0};
constexpr float SCAN_WIDTH = 2.6f;

// clang-format off
// The inner wall, 5 picture units inside the glass's outline, with its rounded bottom corners.
constexpr std::array<Vec2, 10> INNER_WALL{{
    {-0.767f, 1.027f}, {-0.61f, -0.9f}, {-0.573f, -1.02f}, {-0.48f, -1.087f}, {-0.367f, -1.1f},  // rim down to the bottom
    {0.367f, -1.1f}, {0.48f, -1.087f}, {0.573f, -1.02f}, {0.61f, -0.9f}, {0.767f, 1.027f},       // and up again
}};
// How thick the glass is behind its inner wall while the lid is closed, world units.
constexpr float GLASS_BACKING = 0.3f;
// The holder's trigger, just inside the wall.
constexpr std::array<Vec2, 6> INSIDE{{
    {-0.76f, 0.933f}, {-0.607f, -0.92f}, {-0.467f, -1.093f}, {0.467f, -1.093f}, {0.607f, -0.92f}, {0.76f, 0.933f},
}};
// clang-format on

// An obstacle: a peg (radius) or a bar (length and thickness, turned by angle degrees).
struct Obstacle {
  Vec2 at;
  float radius = 0;
  Vec2 bar{};
  float angle = 0;
};
// The mouth (y above 0.6) stays clear; the shelves leave no gap a drop slips through at the wall.
constexpr std::array<Obstacle, 7> ZHANGAI{{
    {{-0.28f, -0.4f}, 0.09f},                 // a peg under the stream's left side
    {{0.44f, -0.1f}, 0, {0.4f, 0.06f}, 25},   // a shelf on the right wall, sloping to the middle
    {{0.22f, 0.42f}, 0.075f},                 // a peg under the stream's right side
    {{-0.47f, 0.3f}, 0, {0.4f, 0.06f}, -25},  // a shelf on the left wall
    {{0.05f, -0.68f}, 0.13f},                 // a big peg on the bottom
    {{-0.02f, 0.12f}, 0, {0.2f, 0.2f}, 45},   // a diamond splitting the stream
    {{0.3f, -0.78f}, 0, {0.4f, 0.06f}, 20},   // a bar low on the right
}};
constexpr engine::Color OBSTACLE_COLOR{1, 1, 1, 0.6f};  // glass, like the cup

int Pixels(float worldSize) { return static_cast<int>(std::lround(worldSize * ScenePictures::PIXELS_PER_UNIT)); }

engine::SpritePtr SpriteOf(std::shared_ptr<engine::Texture> texture) {
  return engine::Sprite::Create({std::move(texture), {}, {0.5f, 0.5f}, ScenePictures::PIXELS_PER_UNIT});
}

GameObject& Child(engine::Scene& scene, const std::string& name, Transform& parent, Vec3 localPosition) {
  GameObject* go = scene.CreateGameObject(name, &parent);
  go->SetLayer(GameLayers::CUP);
  go->transform().SetLocalPosition(localPosition);
  return *go;
}

SpriteRenderer& AddRenderer(GameObject& go, engine::SpritePtr sprite, const char* sortingLayer, int order) {
  auto& renderer = go.AddComponent<SpriteRenderer>(std::move(sprite));
  renderer.SetSortingLayerName(sortingLayer);
  renderer.SetSortingOrder(order);
  return renderer;
}

GameObject& BuildObstacle(engine::Scene& scene, Transform& cup, int index, const Obstacle& o) {
  GameObject& go = Child(scene, "zhangai" + std::to_string(index + 1), cup, o.at);
  go.transform().SetLocalEulerAngles({0, 0, o.angle});
  engine::SpritePtr sprite;
  if (o.radius > 0) {
    go.AddComponent<engine::CircleCollider2D>(o.radius);
    sprite = SpriteOf(ShapeTextures::Disc(Pixels(o.radius * 2)));
  } else {
    go.AddComponent<engine::BoxCollider2D>(o.bar);
    sprite = SpriteOf(
        ShapeTextures::RoundedRect(Pixels(o.bar.x), Pixels(o.bar.y), static_cast<float>(Pixels(std::min(o.bar.x, o.bar.y))) * 0.4f));
  }
  AddRenderer(go, std::move(sprite), "Cup", -1).SetColor(OBSTACLE_COLOR);
  return go;
}

}  // namespace

Cup& CupBuilder::Build(engine::Scene& scene, const ScenePictures& pictures) {
  GameObject* root = scene.CreateGameObject("Cup");
  root->SetLayer(GameLayers::CUP);
  root->transform().SetPosition(SceneLayout::CUP);
  // Kinematic: the cup tips and shakes by physics moves, pushing its contents along.
  root->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.bodyType = engine::RigidbodyType2D::Kinematic});
  Transform& cup = root->transform();

  CupDef def;
  GameObject& glass = Child(scene, "Glass", cup, {});
  def.cup = &AddRenderer(glass, nullptr, "Cup", 0);
  glass.AddComponent<engine::EdgeCollider2D>(INNER_WALL, engine::Collider2DDef{.friction = 0.2f});

  GameObject& backing = Child(scene, "GlassBacking", cup, {});
  for (std::size_t i = 0; i + 1 < INNER_WALL.size(); ++i) {
    const Vec2 a = INNER_WALL[i], b = INNER_WALL[i + 1];
    const Vec2 along = (b - a).Normalized(), outward{along.y, -along.x};
    // A little longer than the segment, so neighbouring slabs leave no gap at the bends.
    const Vec2 from = a - along * GLASS_BACKING, to = b + along * GLASS_BACKING;
    const std::array<Vec2, 4> slab{from, to, to + outward * GLASS_BACKING, from + outward * GLASS_BACKING};
    Child(scene, "Slab", backing.transform(), {}).AddComponent<engine::PolygonCollider2D>(
        slab, engine::Collider2DDef{.friction = 0.2f});
  }
  backing.SetActive(false);
  def.glassBacking = &backing;

  GameObject& holder = Child(scene, "FluidHolder", cup, {});
  holder.AddComponent<engine::PolygonCollider2D>(INSIDE, engine::Collider2DDef{.isTrigger = true});
  def.fluidHolder = &holder.AddComponent<FluidHolder>();

  def.lid = &AddRenderer(Child(scene, "Lid", cup, LID), nullptr, "Cup", 2);
  def.scanFX = &AddRenderer(Child(scene, "ScanFX", cup, SCAN_FX),
                            pictures.Load("sprites/scene/ScannerBeam.svg", SCAN_WIDTH), "Foreground", 0);
  for (std::size_t i = 0; i < ZHANGAI.size(); ++i)
    def.zhangai[i] = &BuildObstacle(scene, cup, static_cast<int>(i), ZHANGAI[i]);
  def.skinSprites = [pictures](const data::BaseSkin& skin) { return pictures.Load(skin.Sprite, CUP_WIDTH); };
  Cup& result = root->AddComponent<Cup>(std::move(def));

  GameObject* shadow = scene.CreateGameObject("CupShadow");
  shadow->transform().SetPosition({SceneLayout::CUP.x, SceneLayout::COUNTER_TOP, 0});
  shadow->SetLayer(GameLayers::CUP_SHADOW);
  AddRenderer(*shadow, pictures.Load("sprites/scene/CupShadow.svg", CUP_WIDTH), "Background", 3);
  shadow->AddComponent<CupShadow>(cup);
  return result;
}

}  // namespace quorvin::mox::scene
