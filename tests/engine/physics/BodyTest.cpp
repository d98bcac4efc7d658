// Rigid bodies and their transforms in step: bodies carried by a parent, physics moves that push,
// teleports, mass, gravity, and units that do not depend on the world-to-physics scale.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Geometry.h"

using namespace physics_test;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The object must have a body, since the pointer is not checked.
Rigidbody2D& BodyOf(GameObject& go) { return *go.GetComponent<Rigidbody2D>(); }

}  // namespace

TEST(BodyTest, AFrozenPieceStaysPutThenRidesWithItsNewParent) {
  struct Case {
    const char* name;
    bool simulated;
  };
  for (const Case& c : {Case{"kinematic", true}, Case{"kinematic, out of the simulation", false}}) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    GameObject* holder = world.Place("Holder", {0, 0});
    GameObject* piece = world.Circle({0.3f, 2});
    Rigidbody2D& body = BodyOf(*piece);
    world.Step(10);
    // Makes sure the test freezes a moving body: ten steps of 0.02 seconds at 9.81 give a speed
    // near 1.96. From rest, the checks below would pass too easily.
    ASSERT_LT(body.velocity().y, -1) << "falling when frozen";

    body.SetBodyType(RigidbodyType2D::Kinematic);
    body.SetSimulated(c.simulated);
    const Vec2 frozenAt = body.position();
    world.Step(10);
    EXPECT_EQ(body.position(), frozenAt) << "switching to kinematic keeps the body where it is";
    EXPECT_EQ(body.velocity(), Vec2{});

    piece->transform().SetParent(&holder->transform());
    // Fifty steps of 0.02 add up to one unit, hence the (1, 0) below. The holder has no body, so
    // the piece's body can learn of the move just through its transform.
    for (int i = 0; i < 50; ++i) {
      holder->transform().Translate({world.physics.FixedDeltaTime(), 0});
      world.Step();
    }
    ExpectNear(body.position(), frozenAt + Vec2{1, 0}, 1e-3f);
    ExpectNear(piece->transform().position().xy(), frozenAt + Vec2{1, 0}, 1e-3f);
  }
}

TEST(BodyTest, AKinematicPlatformMovedByItsTransformCarriesWhatRestsOnIt) {
  PhysicsWorld world;
  GameObject* belt = world.Place("Belt", {0, 0});
  belt->AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
  belt->AddComponent<BoxCollider2D>(Vec2{3, 0.1f});
  // A cube rather than a ball: a ball would roll and lag behind.
  GameObject* cube = world.Place("Cube", {0, 0.1f});
  auto& cubeBody = cube->AddComponent<Rigidbody2D>();
  cube->AddComponent<BoxCollider2D>(Vec2{0.1f, 0.1f});
  // The cube starts with its underside at 0.05, level with the belt's top, and these steps let the
  // contact settle before `start` is read.
  world.Step(30);
  const Vec2 start = cubeBody.position();
  for (int i = 0; i < 50; ++i) {
    belt->transform().Translate({-world.physics.FixedDeltaTime(), 0});  // one world unit a second
    world.Step();
  }
  EXPECT_NEAR(BodyOf(*belt).position().x, -1, 1e-4f);
  // Friction carries the cube only if the belt's transform moves reach the solver as a velocity; a
  // belt that merely jumped would slide away underneath.
  EXPECT_NEAR(cubeBody.velocity().x, -1, 0.05f) << "carried at the belt's speed";
  // Less than the belt's full unit, which leaves room for the cube to be brought up to speed.
  EXPECT_LT(cubeBody.position().x - start.x, -0.8f);
}

TEST(BodyTest, PhysicsMovesPushInsteadOfJumpingThrough) {
  // `move` sets the target for time t, and `pieceAhead` tells whether the piece is still on the
  // side it was pushed towards.
  struct Case {
    const char* name;
    Vec2 mover, size, offset, piece;
    void (*move)(Rigidbody2D&, float t);
    bool (*pieceAhead)(Vec2 piece, const Rigidbody2D& mover);
  };
  // Both movers are fast enough to skip the piece if they jumped. The wall goes 8 * 0.02 = 0.16 a
  // step, more than its 0.1 thickness. The arm turns 8 degrees a step and the piece waits at about
  // 5.7. The offset (1, 0) puts the arm's end at the pivot.
  const Case cases[] = {
      {"a wall driven by MovePosition", {0, 0}, {0.1f, 1}, {0, 0}, {0.3f, 0},
       [](Rigidbody2D& b, float t) { b.MovePosition({8 * t, 0}); },
       [](Vec2 p, const Rigidbody2D& b) { return p.x > b.position().x + 0.09f; }},
      {"an arm swept by MoveRotation", {0, 0}, {2, 0.1f}, {1, 0}, {1.5f, 0.15f},
       [](Rigidbody2D& b, float t) { b.MoveRotation(std::fmin(400 * t, 90.0f)); },
       [](Vec2 p, const Rigidbody2D&) { return std::atan2(p.y, p.x) * Rad2Deg > 90; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without gravity, nothing but the mover can shift the piece.
    PhysicsWorld world(Physics2DDef{.gravity = {0, 0}});
    GameObject* mover = world.Place("Mover", c.mover);
    auto& body = mover->AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
    mover->AddComponent<BoxCollider2D>(c.size, Collider2DDef{.offset = c.offset});
    GameObject* piece = world.Circle(c.piece);
    for (int i = 1; i <= 25; ++i) {
      c.move(body, static_cast<float>(i) * world.physics.FixedDeltaTime());
      world.Step();
    }
    EXPECT_TRUE(c.pieceAhead(BodyOf(*piece).position(), body));
    EXPECT_EQ(body.velocity(), Vec2{}) << "the move's velocity is not left behind";
  }
}

TEST(BodyTest, ARotatedKinematicBodyTurnsItsTransform) {
  PhysicsWorld world;
  GameObject* cup = world.Place("Cup", {1, 2});
  auto& body = cup->AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
  // Both targets are set before one step, so neither call may cancel the other.
  body.MoveRotation(-30);
  body.MovePosition({1.5f, 2});
  world.Step();
  EXPECT_NEAR(body.rotation(), -30, 1e-3f);
  EXPECT_NEAR(detail::ViewAngle(cup->transform()) * Rad2Deg, -30, 1e-3f);
  ExpectNear(cup->transform().position().xy(), {1.5f, 2}, 1e-5f);
}

TEST(BodyTest, MovingADynamicBodysTransformTeleportsIt) {
  PhysicsWorld world;
  GameObject* piece = world.Circle({0, 0});
  world.Step(10);
  const Vec2 velocity = BodyOf(*piece).velocity();
  piece->transform().SetPosition({5, 5, 0});
  world.Step();
  // The tolerance covers the fall within this step: at the eleventh step the speed is about 2.16,
  // which makes 0.043.
  ExpectNear(BodyOf(*piece).position(), {5, 5}, 0.05f);
  EXPECT_NEAR(BodyOf(*piece).velocity().y, velocity.y - 9.81f * 0.02f, 1e-3f) << "keeps falling as it did";
}

TEST(BodyTest, AddingABodyToStaticCollidersMakesThemMove) {
  PhysicsWorld world;
  GameObject* crate = world.Place("Crate", {0, 1});
  // The collider sits on a child, so it has to find its body on a parent, also when that body is
  // added later.
  GameObject* side = world.Box({0.2f, 0}, {0.1f, 0.1f}, {}, &crate->transform());
  world.Step(10);
  EXPECT_EQ(side->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
  EXPECT_EQ(side->transform().position().y, 1) << "static";

  auto& body = crate->AddComponent<Rigidbody2D>();
  EXPECT_EQ(side->GetComponent<Collider2D>()->attachedRigidbody(), &body);
  world.Step(10);
  EXPECT_LT(side->transform().position().y, 0.9f) << "falls with its new body";

  Destroy(&body);
  // The body gets one step to go before anything is checked, and `stopped` is read after it, so
  // that step cannot spoil the comparison.
  world.Step();
  EXPECT_EQ(side->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
  const float stopped = side->transform().position().y;
  world.Step(10);
  EXPECT_EQ(side->transform().position().y, stopped) << "static again";
}

TEST(BodyTest, MassIsSetOrComesFromDensityAtAnyScale) {
  struct Case {
    const char* name;
    float scale;
    Rigidbody2DDef body;
    float density;
    float expected;
  };
  const float disc = Pi * 0.25f;  // area of a circle of radius 0.5
  // Density 2 gives 2 * 0.785 = 1.571 at either scale. Area grows with the square of the scale, so
  // a mass left unconverted at scale 10 would be off by a factor of 100.
  const Case cases[] = {
      {"mass set", 10, {.mass = 2}, 1, 2},
      {"from density", 10, {.useAutoMass = true}, 2, 2 * disc},
      {"from density, unscaled", 1, {.useAutoMass = true}, 2, 2 * disc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world(Physics2DDef{.worldToPhysics = c.scale});
    GameObject* piece = world.Circle({0, 0}, 0.5f, c.body, {.density = c.density});
    EXPECT_NEAR(BodyOf(*piece).mass(), c.expected, 1e-4f);
    // A second shape leaves a set mass alone and adds to a mass from density.
    piece->AddComponent<CircleCollider2D>(0.5f, Collider2DDef{.offset = {1, 0}, .density = c.density});
    EXPECT_NEAR(BodyOf(*piece).mass(), c.body.useAutoMass ? 2 * c.expected : c.expected, 1e-4f);
  }
  PhysicsWorld world;
  GameObject* piece = world.Circle({0, 0}, 0.5f, {.useAutoMass = true});
  // Setting a mass switches the automatic one off. Switching it back on below must drop the 3 and
  // compute the mass from density again.
  BodyOf(*piece).SetMass(3);
  EXPECT_FALSE(BodyOf(*piece).useAutoMass());
  EXPECT_NEAR(BodyOf(*piece).mass(), 3, 1e-5f);
  BodyOf(*piece).SetUseAutoMass(true);
  EXPECT_NEAR(BodyOf(*piece).mass(), disc, 1e-4f);
}

TEST(BodyTest, MotionInWorldUnitsDoesNotDependOnTheScale) {
  for (float scale : {1.0f, 5.0f, 10.0f}) {
    SCOPED_TRACE(scale);
    PhysicsWorld world(Physics2DDef{.worldToPhysics = scale});
    GameObject* piece = world.Circle({0, 3});
    Rigidbody2D& body = BodyOf(*piece);
    body.SetVelocity({1, 0});
    body.SetAngularVelocity(90);
    const int n = 25;
    const float h = world.physics.FixedDeltaTime();
    world.Step(n);
    // Box2D's integrator: velocity first, then position.
    EXPECT_NEAR(body.velocity().y, -9.81f * n * h, 1e-4f);
    // Because velocity is updated first, step k falls k * 9.81 * h * h. Over 25 steps the sum is
    // 325, so the drop is 1.275 and y ends at 1.725; the continuous formula would give a drop of
    // 1.226.
    ExpectNear(body.position(), {n * h, 3 - 9.81f * h * h * n * (n + 1) / 2}, 1e-4f);
    EXPECT_NEAR(body.rotation(), 90 * n * h, 1e-3f);
    ExpectNear(piece->transform().position().xy(), body.position(), 1e-6f);
  }
}

TEST(BodyTest, GravityCanBeTiltedAndWakesSleepingBodies) {
  PhysicsWorld world;
  world.Box({0, -0.05f}, {20, 0.1f});
  GameObject* piece = world.Circle({0, 0.05f});
  world.Step(150);  // long enough to fall asleep
  const Vec2 resting = BodyOf(*piece).position();
  world.Step(10);
  // Exact equality is intended: a sleeping body is not moved at all, not even by rounding.
  EXPECT_EQ(BodyOf(*piece).position(), resting);

  // Normalizing first keeps the strength at 9.81, so just the direction changes.
  const Vec2 tilted = Vec2{0.2f, -1}.Normalized() * 9.81f;
  world.physics.SetGravity(tilted);
  EXPECT_EQ(world.physics.Gravity(), tilted);
  // A body left asleep would ignore the new gravity, so the roll shows that SetGravity woke it.
  world.Step(25);
  EXPECT_GT(BodyOf(*piece).position().x, resting.x + 0.05f) << "rolls down the tilt";
}
