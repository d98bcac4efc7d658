// Bad values at the physics' public edge are logged once and refused (or clamped), and the world
// carries on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace physics_test;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

}  // namespace

TEST(BadInputTest, ShapesOfNoSizeAreRefused) {
  // `make` adds a collider with a bad value, and `keptDefault` then reads it back from the same
  // object.
  struct Case {
    const char* name;
    std::function<void(GameObject&)> make;
    std::function<bool(GameObject&)> keptDefault;
  };
  // These checks dereference the component without a null test: a refused shape must still leave
  // its collider on the object, with the default size or no points.
  auto circle = [](GameObject& g) { return g.GetComponent<CircleCollider2D>()->radius() == 0.5f; };
  auto box = [](GameObject& g) { return g.GetComponent<BoxCollider2D>()->size() == Vec2{1, 1}; };
  auto polygon = [](GameObject& g) { return g.GetComponent<PolygonCollider2D>()->points().empty(); };
  auto edge = [](GameObject& g) { return g.GetComponent<EdgeCollider2D>()->points().empty(); };
  // The third point dents the outline inwards, so the turn there goes the other way from the rest.
  const std::vector<Vec2> concave{{0, 0}, {2, 0}, {1, 0.2f}, {2, 2}, {0, 2}};
  const std::vector<Vec2> nine(9, Vec2{0, 0});
  // Three points on one line enclose no area, although their count would do for a polygon.
  const std::vector<Vec2> flat{{0, 0}, {1, 0}, {2, 0}};
  const Case cases[] = {
      {"circle of radius 0", [](GameObject& g) { g.AddComponent<CircleCollider2D>(0.0f); }, circle},
      {"circle of negative radius", [](GameObject& g) { g.AddComponent<CircleCollider2D>(-1.0f); }, circle},
      {"circle of NaN radius", [](GameObject& g) { g.AddComponent<CircleCollider2D>(NaN); }, circle},
      {"box of no width", [](GameObject& g) { g.AddComponent<BoxCollider2D>(Vec2{0, 1}); }, box},
      {"box of negative height", [](GameObject& g) { g.AddComponent<BoxCollider2D>(Vec2{1, -2}); }, box},
      {"polygon of two points", [](GameObject& g) { g.AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {1, 0}}); },
       polygon},
      {"concave polygon", [&](GameObject& g) { g.AddComponent<PolygonCollider2D>(concave); }, polygon},
      {"polygon of nine points", [&](GameObject& g) { g.AddComponent<PolygonCollider2D>(nine); }, polygon},
      {"flat polygon", [&](GameObject& g) { g.AddComponent<PolygonCollider2D>(flat); }, polygon},
      {"edge of one point", [](GameObject& g) { g.AddComponent<EdgeCollider2D>(std::vector<Vec2>{{0, 0}}); }, edge},
      {"edge with a repeated point",
       [](GameObject& g) { g.AddComponent<EdgeCollider2D>(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 0}}); }, edge},
      {"edge with a NaN point", [](GameObject& g) { g.AddComponent<EdgeCollider2D>(std::vector<Vec2>{{0, 0}, {NaN, 0}}); },
       edge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    GameObject* thing = world.Place("Thing", {0, 0});
    thing->AddComponent<Rigidbody2D>();
    // Counting starts after the object and its body exist, so the single error expected below can
    // come from the collider alone.
    LogCounter log;
    c.make(*thing);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(c.keptDefault(*thing));
    // The body now has a collider whose shape was refused. A NaN that slipped through would spread
    // to its position within these steps.
    world.Step(5);
    EXPECT_TRUE(IsFinite(thing->GetComponent<Rigidbody2D>()->position()));
  }
}

TEST(BadInputTest, BadDefinitionValuesFallBackToTheDefaults) {
  PhysicsWorld world;
  GameObject* piece = world.Place("Piece", {0, 0});
  LogCounter log;
  auto& body = piece->AddComponent<Rigidbody2D>(Rigidbody2DDef{.mass = -1, .gravityScale = NaN});
  auto& circle = piece->AddComponent<CircleCollider2D>(
      0.5f, Collider2DDef{.offset = {0, Inf}, .density = -1, .friction = NaN, .bounciness = 2});
  // One error for each bad value: two from the body, four from the collider. Friction and
  // bounciness are covered by this count and not read back.
  EXPECT_EQ(log.Errors(), 6);
  EXPECT_EQ(body.mass(), 1);
  EXPECT_EQ(body.gravityScale(), 1);
  EXPECT_EQ(circle.offset(), Vec2{});
  EXPECT_EQ(circle.density(), 1);
}

TEST(BadInputTest, BadChangesToAShapeKeepTheOldOne) {
  PhysicsWorld world;
  // The floor's top is at y = 0 (-0.05 plus half of 0.1), so a circle of radius 0.1 comes to rest
  // with its centre at 0.1.
  world.Box({0, -0.05f}, {2, 0.1f});
  GameObject* piece = world.Circle({0, 0.5f}, 0.1f);
  auto& circle = *piece->GetComponent<CircleCollider2D>();
  GameObject* plank = world.Box({3, 0}, {1, 0.1f});
  auto& box = *plank->GetComponent<BoxCollider2D>();
  LogCounter log;
  circle.SetRadius(-1);
  circle.SetOffset({NaN, 0});
  circle.SetDensity(-1);
  box.SetSize({1, 0});
  EXPECT_EQ(log.Errors(), 4);
  EXPECT_EQ(circle.radius(), 0.1f);
  EXPECT_EQ(circle.offset(), Vec2{});
  EXPECT_EQ(circle.density(), 1);
  // One bad side refuses the whole size, so the width must not have changed either.
  EXPECT_EQ(box.size(), (Vec2{1, 0.1f}));
  world.Step(50);
  // The getters above could be right while the simulated shape is wrong; the height at which the
  // circle rests tests the shape itself.
  EXPECT_NEAR(piece->GetComponent<Rigidbody2D>()->position().y, 0.1f, 0.005f) << "still a circle of radius 0.1";
}

TEST(BadInputTest, BadBodyValuesAreRefused) {
  // `apply` is a plain function pointer, so its lambdas cannot capture; they can use NaN and Inf
  // because those are namespace constants. `type` matters because the moves are tried on kinematic
  // bodies and again on static ones, which refuse even finite targets.
  struct Case {
    const char* name;
    void (*apply)(Rigidbody2D&);
    RigidbodyType2D type;
  };
  const Case cases[] = {
      {"mass 0", [](Rigidbody2D& b) { b.SetMass(0); }, RigidbodyType2D::Dynamic},
      {"NaN mass", [](Rigidbody2D& b) { b.SetMass(NaN); }, RigidbodyType2D::Dynamic},
      {"NaN velocity", [](Rigidbody2D& b) { b.SetVelocity({NaN, 1}); }, RigidbodyType2D::Dynamic},
      {"infinite spin", [](Rigidbody2D& b) { b.SetAngularVelocity(Inf); }, RigidbodyType2D::Dynamic},
      {"NaN gravity scale", [](Rigidbody2D& b) { b.SetGravityScale(NaN); }, RigidbodyType2D::Dynamic},
      {"move to NaN", [](Rigidbody2D& b) { b.MovePosition({0, NaN}); }, RigidbodyType2D::Kinematic},
      {"turn to infinity", [](Rigidbody2D& b) { b.MoveRotation(-Inf); }, RigidbodyType2D::Kinematic},
      {"moving a static body", [](Rigidbody2D& b) { b.MovePosition({1, 0}); }, RigidbodyType2D::Static},
      {"turning a static body", [](Rigidbody2D& b) { b.MoveRotation(10); }, RigidbodyType2D::Static},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world(Physics2DDef{.gravity = {0, -1}});
    GameObject* piece = world.Circle({0, 0}, 0.05f, {.bodyType = c.type});
    auto& body = *piece->GetComponent<Rigidbody2D>();
    // Gives a dynamic body some falling speed, so that a refused call which reset the velocity
    // would show up below.
    world.Step();
    const Vec2 velocity = body.velocity();
    LogCounter log;
    c.apply(body);
    EXPECT_EQ(log.Errors(), 1);
    world.Step();
    // All the values are checked in each case, not just the one attacked, so a refusal that
    // disturbs a neighbouring value is caught too.
    EXPECT_EQ(body.mass(), 1);
    EXPECT_EQ(body.rotation(), 0);
    EXPECT_EQ(body.angularVelocity(), 0);
    EXPECT_EQ(body.gravityScale(), 1);
    // Gravity of -1 over a step of 0.02 seconds adds -0.02, whatever the refused call was.
    if (c.type == RigidbodyType2D::Dynamic) EXPECT_NEAR(body.velocity().y, velocity.y - 0.02f, 1e-6f) << "still falling";
    else EXPECT_EQ(body.position(), Vec2{});
  }
}

TEST(BadInputTest, AbsurdFrameTimesAreRefusedOrClamped) {
  struct Case {
    float frameTime;
    int steps;  // then taken
  };
  // A frame of 1e9 seconds is cut to 16 steps of 0.02, or 0.32 seconds, while the other three
  // times are dropped whole and move nothing.
  for (const Case& c : {Case{NaN, 0}, Case{-1, 0}, Case{Inf, 0}, Case{1e9f, 16}}) {
    SCOPED_TRACE(c.frameTime);
    PhysicsWorld world(Physics2DDef{.gravity = {0, -1}});
    auto& body = *world.Circle({0, 0})->GetComponent<Rigidbody2D>();
    {
      LogCounter log;
      world.physics.OnPhysics(c.frameTime);
      EXPECT_EQ(log.Errors(), 1);
    }
    EXPECT_NEAR(body.velocity().y, -0.02f * static_cast<float>(c.steps), 1e-5f);
    // One ordinary frame must give exactly one more step. A NaN or a large remainder kept from the
    // bad frame would give none or many.
    world.physics.OnPhysics(0.02f);
    EXPECT_NEAR(body.velocity().y, -0.02f * static_cast<float>(c.steps + 1), 1e-5f) << "the world goes on";
  }
}

TEST(BadInputTest, BadWorldSettingsFallBackToTheDefaults) {
  // The counter comes before the world here, because it is the constructor that reports the bad
  // settings.
  LogCounter log;
  PhysicsWorld world(Physics2DDef{.gravity = {NaN, 0}, .fixedDeltaTime = -1, .worldToPhysics = 0, .maxFrameTime = Inf,
                                  .velocityIterations = 0, .positionIterations = -3});
  // One error per bad field. The frame limit and the two iteration counts are covered by this
  // number alone, since the checks below read back the other three.
  EXPECT_EQ(log.Errors(), 6);
  const Physics2DDef defaults;
  EXPECT_EQ(world.physics.Gravity(), defaults.gravity);
  EXPECT_EQ(world.physics.FixedDeltaTime(), defaults.fixedDeltaTime);
  EXPECT_EQ(world.physics.WorldToPhysics(), defaults.worldToPhysics);

  world.physics.SetGravity({0, NaN});
  world.physics.SetFixedDeltaTime(0);
  world.physics.SetFixedDeltaTime(1);  // longer than a frame may last
  // The three refused setters raise the same counter from 6 to 9.
  EXPECT_EQ(log.Errors(), 9);
  EXPECT_EQ(world.physics.Gravity(), defaults.gravity);
  EXPECT_EQ(world.physics.FixedDeltaTime(), defaults.fixedDeltaTime);
}

TEST(BadInputTest, BadQueriesFindNothing) {
  PhysicsWorld world;
  // The box lies where the circle query and the second ray would hit it, so finding nothing there
  // comes from refusing the query and not from an empty world.
  world.Box({0, 0}, {1, 1});
  world.Step();
  LogCounter log;
  EXPECT_EQ(world.physics.OverlapPoint({NaN, 0}), nullptr);
  EXPECT_EQ(world.physics.OverlapCircle({0, 0}, -1), nullptr);
  EXPECT_FALSE(world.physics.Raycast({-5, 0}, {0, 0}, 10));
  EXPECT_FALSE(world.physics.Raycast({-5, 0}, {1, 0}, Inf));
  EXPECT_EQ(log.Errors(), 4);
}
