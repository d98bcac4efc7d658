// Collider shapes as the pieces meet them: every kind, placed by offset, rotation and scale; edge
// chains solid from both sides; shapes scaled to nothing; and the queries.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace physics_test;

namespace {

// The tests build fresh worlds, put a shape in each, and mostly judge the collider by where small
// moving circles end up. RestingHeight does the dropping where one resting height is enough; the
// last test moves nothing and questions the physics object directly.
constexpr float Radius = 0.05f;

// Returns the height of the piece's centre after 60 steps, without checking that it has settled.
// At the default 0.02 s a step that is 1.2 s, while falling 0.35 takes about 0.27 s. The piece
// stays in the world for later calls.
float RestingHeight(PhysicsWorld& world, Vec2 dropFrom) {
  GameObject* piece = world.Circle(dropFrom, Radius);
  world.Step(60);
  return piece->GetComponent<Rigidbody2D>()->position().y;
}

}  // namespace

TEST(ColliderTest, EveryShapeCatchesAPieceWhereItsTopIs) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> shape;  // each on an object at the origin, top surface at y = 0.1
  };
  const std::vector<Vec2> trapezoid{{-1, -0.1f}, {1, -0.1f}, {0.5f, 0.1f}, {-0.5f, 0.1f}};
  const std::vector<Vec2> line{{-1, 0.1f}, {1, 0.1f}};
  const Case cases[] = {
      {"box", [](GameObject& g) { g.AddComponent<BoxCollider2D>(Vec2{2, 0.2f}); }},
      {"box with an offset", [](GameObject& g) { g.AddComponent<BoxCollider2D>(Vec2{2, 0.2f}, Collider2DDef{.offset = {0.3f, -0.4f}});
                                                 // Offset and position cancel, -0.4 + 0.4 = 0, so the
                                                 // top is at 0.1. The move comes after the collider
                                                 // is added, so the shape has to follow it.
                                                 g.transform().SetLocalPosition({0, 0.4f, 0}); }},
      {"box on a turned object", [](GameObject& g) { g.AddComponent<BoxCollider2D>(Vec2{0.2f, 2});
                                                     g.transform().SetLocalEulerAngles({0, 0, 90}); }},
      {"box on a scaled object", [](GameObject& g) { g.AddComponent<BoxCollider2D>(Vec2{1, 0.1f});
                                                     g.transform().SetLocalScale({2, 2, 1}); }},
      {"circle", [](GameObject& g) { g.AddComponent<CircleCollider2D>(1.0f, Collider2DDef{.offset = {0, -0.9f}}); }},
      {"circle scaled unevenly grows with its longer axis",
       [](GameObject& g) { g.AddComponent<CircleCollider2D>(0.5f, Collider2DDef{.offset = {0, -0.9f}});
                           // The radius takes the larger factor, 0.5 * 2 = 1, and the offset's y
                           // is unscaled, so the top is at -0.9 + 1 = 0.1.
                           g.transform().SetLocalScale({2, 1, 1}); }},
      {"polygon", [&](GameObject& g) { g.AddComponent<PolygonCollider2D>(trapezoid); }},
      {"edge", [&](GameObject& g) { g.AddComponent<EdgeCollider2D>(line); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    c.shape(*world.Place("Floor", {0, 0}));
    EXPECT_NEAR(RestingHeight(world, {0, 0.5f}), 0.1f + Radius, 0.003f);
  }
}

TEST(ColliderTest, AnEdgeChainHoldsPiecesWhicheverWayItRuns) {
  // Reversing the points swaps the left and right side of each segment, so a chain solid from one
  // side only would lose pieces in one of the runs.
  const std::vector<Vec2> cup{{-0.5f, 1}, {-0.5f, 0}, {0.5f, 0}, {0.5f, 1}};
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "drawn right to left" : "drawn left to right");
    PhysicsWorld world;
    std::vector<Vec2> points = cup;
    if (reversed) std::reverse(points.begin(), points.end());
    world.Place("Cup", {0, 0})->AddComponent<EdgeCollider2D>(points);
    std::vector<Rigidbody2D*> pieces;
    for (int i = 0; i < 30; ++i) {
      // Three columns take turns. A column gets its next piece 12 steps later, when the last has
      // fallen about 0.3, so pieces 0.1 across don't start inside each other.
      pieces.push_back(world.Circle({-0.3f + 0.3f * static_cast<float>(i % 3), 1.5f}, Radius)->GetComponent<Rigidbody2D>());
      world.Step(4);
    }
    world.Step(100);
    for (Rigidbody2D* p : pieces) {
      EXPECT_LT(std::fabs(p->position().x), 0.5f);
      EXPECT_GT(p->position().y, 0);
    }
  }
}

TEST(ColliderTest, TheEndsOfAnEdgeChainAreSolid) {
  PhysicsWorld world(Physics2DDef{.gravity = {0, 0}});
  const std::vector<Vec2> line{{-1, 0}, {1, 0}};
  world.Place("Rim", {0, 0})->AddComponent<EdgeCollider2D>(line);
  auto& body = *world.Circle({1.5f, 0}, Radius)->GetComponent<Rigidbody2D>();
  // The gap to the tip is 0.45, about 11 steps; unblocked, 50 steps would carry the piece to x =
  // -0.5.
  body.SetVelocity({-2, 0});  // head-on at the tip
  world.Step(50);
  EXPECT_GT(body.position().x, 1 + Radius - 0.01f);
}

TEST(ColliderTest, AShapeScaledToNothingIsGoneUntilItGrowsBack) {
  PhysicsWorld world;
  GameObject* floor = world.Box({0, 0}, {2, 0.2f});
  floor->transform().SetLocalScale({0, 0, 1});
  EXPECT_LT(RestingHeight(world, {0, 0.5f}), -1) << "fell through";
  // The first piece is far below by now and cannot disturb the second drop.
  floor->transform().SetLocalScale({1, 1, 1});
  EXPECT_NEAR(RestingHeight(world, {0, 0.5f}), 0.1f + Radius, 0.003f);
}

TEST(ColliderTest, QueriesFindCollidersByPlaceAndLayer) {
  PhysicsWorld world;
  Collider2D* wall = world.Box({0, 0}, {2, 2})->GetComponent<Collider2D>();
  GameObject* zone = world.Place("Zone", {3, 0});
  zone->SetLayer(9);
  Collider2D* trigger = &zone->AddComponent<CircleCollider2D>(0.5f, Collider2DDef{.isTrigger = true});
  world.Step();
  const unsigned notWalls = ~1u;  // everything but the default layer

  EXPECT_EQ(world.physics.OverlapPoint({0.9f, 0.9f}), wall);
  EXPECT_EQ(world.physics.OverlapPoint({0.9f, 0.9f}, notWalls), nullptr);
  EXPECT_EQ(world.physics.OverlapPoint({3, 0.4f}), trigger) << "triggers count";
  EXPECT_EQ(world.physics.OverlapPoint({5, 5}), nullptr);

  EXPECT_EQ(world.physics.OverlapCircle({1.2f, 0}, 0.3f), wall);
  EXPECT_EQ(world.physics.OverlapCircle({1.2f, 0}, 0.1f), nullptr);

  // The direction has length 2, yet the distance is in world units: from -5 to the wall's face at
  // -1 is 4.
  RaycastHit2D hit = world.physics.Raycast({-5, 0}, {2, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, wall);
  EXPECT_NEAR(hit.point.x, -1, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  EXPECT_NEAR(hit.distance, 4, 1e-3f);
  // With the wall masked out, the ray goes on to the zone's near edge at 3 - 0.5 = 2.5, which is
  // 7.5 from the start.
  hit = world.physics.Raycast({-5, 0}, {1, 0}, 10, notWalls);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, trigger);
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
  EXPECT_FALSE(world.physics.Raycast({-5, 0}, {1, 0}, 3)) << "too short to reach";
}
