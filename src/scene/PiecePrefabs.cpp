#include "scene/PiecePrefabs.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/InGameIngredient.h"
#include "scene/GameLayers.h"
#include "scene/RecipePictures.h"
#include "scene/ScenePictures.h"
#include "scene/ShapeTextures.h"

namespace quorvin::mox::scene {

namespace {

using engine::Collider2DDef;
using engine::GameObject;
using engine::Vec2;

// Drawn a little larger than the fluid's collider, so the drops read as one liquid.
constexpr float FLUID_DRAWN_DIAMETER = 0.13f;
constexpr float TOPPING_RADIUS = 0.06f;
constexpr float JELLY_SIDE = 0.14f;
constexpr float ICE_SIDE = 0.15f;

int Pixels(float worldSize) { return static_cast<int>(std::lround(worldSize * ScenePictures::PIXELS_PER_UNIT)); }

engine::SpritePtr SpriteOf(std::shared_ptr<engine::Texture> texture) {
  return engine::Sprite::Create({std::move(texture), {}, {0.5f, 0.5f}, ScenePictures::PIXELS_PER_UNIT});
}

// What every piece has: the layer, a tinted sprite, a dynamic body weighed by its collider, the behaviour.
void BuildPiece(GameObject& go, const engine::SpritePtr& sprite, int sortingOrder, const char* tag) {
  go.SetLayer(GameLayers::INGREDIENTS);
  go.SetTag(tag);
  auto& renderer = go.AddComponent<engine::SpriteRenderer>(sprite);
  renderer.SetSortingLayerName("Ingredients");
  renderer.SetSortingOrder(sortingOrder);
  go.AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.useAutoMass = true});
  go.AddComponent<InGameIngredient>();
}

}  // namespace

PieceTemplates PiecePrefabs::Build() {
  PieceTemplates templates;

  auto drop = SpriteOf(ShapeTextures::Disc(Pixels(FLUID_DRAWN_DIAMETER)));
  templates["FluidPiece"] = {"FluidPiece", [drop](GameObject& go) {
                               BuildPiece(go, drop, 0, "Fluid");
                               // Slippery, so the drops level out like a liquid.
                               go.AddComponent<engine::CircleCollider2D>(
                                   FLUID_RADIUS, Collider2DDef{.density = 1, .friction = 0.02f});
                             }};

  // The solids wear the target picture's art, at the size they collide.
  const RecipePictures art(ScenePictures::PIXELS_PER_UNIT);
  auto bead = SpriteOf(art.SolidCircle(TOPPING_RADIUS * 2 / 0.92f)->texture());
  templates["ToppingPiece"] = {"ToppingPiece", [bead](GameObject& go) {
                                 BuildPiece(go, bead, 1, "UncollidedSolid");
                                 go.AddComponent<engine::CircleCollider2D>(
                                     TOPPING_RADIUS, Collider2DDef{.density = 1.3f, .friction = 0.3f});
                               }};

  auto jelly = SpriteOf(art.SolidSquare(JELLY_SIDE / 0.88f)->texture());
  templates["JellyPiece"] = {
      "JellyPiece", [jelly](GameObject& go) {
        BuildPiece(go, jelly, 1, "UncollidedSolid");
        // A square with its corners cut: the soft rounded cube as the solver sees it.
        const float h = JELLY_SIDE / 2, c = JELLY_SIDE * 0.2f;
        const std::array<Vec2, 8> outline{
            {{h, h - c}, {h - c, h}, {c - h, h}, {-h, h - c}, {-h, c - h}, {c - h, -h}, {h - c, -h}, {h, c - h}}};
        go.AddComponent<engine::PolygonCollider2D>(outline, Collider2DDef{.density = 1.2f, .friction = 0.3f});
      }};

  auto cube = SpriteOf(art.IceCube(ICE_SIDE * 1.05f / 0.86f)->texture());
  templates["IceCubePiece"] = {"IceCubePiece", [cube](GameObject& go) {
                                 BuildPiece(go, cube, 2, "Untagged");
                                 // Lighter than the fluid, which lifts it to the surface.
                                 go.AddComponent<engine::BoxCollider2D>(
                                     Vec2{ICE_SIDE, ICE_SIDE}, Collider2DDef{.density = 0.4f, .friction = 0.2f});
                               }};
  return templates;
}

}  // namespace quorvin::mox::scene
