// Contact callbacks: what a collision begin tells, one callback per pair of colliders, and the
// exit a trigger's partner gets whenever a collider leaves the simulation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"

using namespace physics_test;

namespace {

// Each test puts ContactLog behaviours on the objects it watches, steps the world and reads back
// the recorded callbacks. A log has to be in place before the step in which a contact begins, and
// it fails the test itself on a doubled enter or a stray exit. Thrower sits on the same object as
// a log and throws from its collision handler, to show that one failing handler leaves the other's
// callback intact.
class Thrower final : public Behaviour {
 protected:
  void OnCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("handler failed"); }
};

}  // namespace

TEST(ContactTest, CollisionBeginTellsTheOtherColliderItsTagBodyPointAndSpeed) {
  struct Case {
    const char* name;
    bool fluidIsDynamic;
  };
  for (const Case& c : {Case{"static fluid", false}, Case{"dynamic fluid", true}}) {
    SCOPED_TRACE(c.name);
    PhysicsWorld w;
    w.Box({0, -0.05f}, {4, 0.1f});
    GameObject* fluid = c.fluidIsDynamic ? w.Circle({0, 0.05f}, 0.05f) : w.Box({0, 0.05f}, {4, 0.1f});
    fluid->SetTag("Fluid");
    w.Step(30);  // the dynamic fluid settles on the floor before the drop
    GameObject* solid = w.Circle({0, 0.6f}, 0.05f);
    solid->SetTag("UncollidedSolid");
    auto& solidLog = solid->AddComponent<ContactLog>();
    // Added only after the fluid has settled: a log present from the start would also hold the
    // dynamic fluid's contact with the floor, and the exact tag list below would not match.
    auto& fluidLog = fluid->AddComponent<ContactLog>();

    w.Step(50);

    ASSERT_EQ(solidLog.collisionTags, std::vector<std::string>{"Fluid"}) << "one begin while it rests there";
    const Collision2D& hit = solidLog.collisions[0];
    EXPECT_EQ(hit.collider, fluid->GetComponent<Collider2D>());
    EXPECT_EQ(hit.rigidbody, c.fluidIsDynamic ? fluid->GetComponent<Rigidbody2D>() : nullptr);
    ASSERT_GE(hit.contactCount, 1);
    EXPECT_NEAR(hit.contacts[0].point.x, 0, 0.01f);
    EXPECT_NEAR(hit.contacts[0].point.y, 0.1f, 0.02f);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-3f) << "pointing from the fluid towards the solid";
    // Speed after a free fall, sqrt(2gh): the solid's lower edge drops from 0.55 to the fluid's
    // top at 0.1, so h = 0.45 and the speed is about 2.97. The 15% tolerance, about 0.45, covers
    // the fixed steps, each of which adds about 0.2.
    const float impact = std::sqrt(2 * 9.81f * 0.45f);
    // Relative velocity is the receiver's minus the other's, so the falling solid sees a negative
    // y and the fluid, below, sees the same speed with the sign turned.
    EXPECT_NEAR(hit.relativeVelocity.y, -impact, 0.15f * impact);

    ASSERT_EQ(fluidLog.collisionTags, std::vector<std::string>{"UncollidedSolid"});
    EXPECT_NEAR(fluidLog.collisions[0].contacts[0].normal.y, -1, 1e-3f);
    EXPECT_NEAR(fluidLog.collisions[0].relativeVelocity.y, impact, 0.15f * impact);
  }
}

TEST(ContactTest, APieceRestingOnTwoSegmentsBeginsOnce) {
  PhysicsWorld world;
  // Both sides slope at 45 degrees, so a circle of radius 0.1 touching both has its centre 0.1 *
  // sqrt(2), about 0.141, above the corner.
  const Vec2 valley[] = {{-1, 1}, {0, 0}, {1, 1}};
  world.Place("Valley", {0, 0})->AddComponent<EdgeCollider2D>(valley);
  GameObject* piece = world.Circle({0, 0.5f}, 0.1f);
  auto& log = piece->AddComponent<ContactLog>();
  world.Step(100);
  EXPECT_NEAR(piece->GetComponent<Rigidbody2D>()->position().y, 0.1f * std::sqrt(2.0f), 0.01f) << "resting on both sides";
  EXPECT_EQ(log.collisions.size(), 1u);
}

TEST(ContactTest, ACompoundBodyHearsOfItsChildColliders) {
  PhysicsWorld world;
  GameObject* cup = world.Place("Cup", {0, 0});
  // The body sits on the parent and the only collider on the child. Being kinematic, the cup
  // doesn't fall, yet it still collides with the dynamic piece.
  cup->AddComponent<Rigidbody2D>(Rigidbody2DDef{.bodyType = RigidbodyType2D::Kinematic});
  auto& cupLog = cup->AddComponent<ContactLog>();
  GameObject* bottom = world.Box({0, 0}, {2, 0.1f}, {}, &cup->transform());
  auto& bottomLog = bottom->AddComponent<ContactLog>();
  GameObject* piece = world.Circle({0, 0.5f});
  world.Step(50);
  ASSERT_EQ(cupLog.collisions.size(), 1u);
  EXPECT_EQ(cupLog.collisions[0].collider, piece->GetComponent<Collider2D>());
  EXPECT_EQ(bottomLog.collisions.size(), 1u);
}

TEST(ContactTest, AThrowingHandlerDoesNotSilenceTheOthers) {
  PhysicsWorld world;
  // Has to exist before the step, because it counts only messages that arrive while it lives.
  LogCounter logged;
  world.Box({0, 0}, {2, 0.1f});
  GameObject* piece = world.Circle({0, 0.5f});
  piece->AddComponent<Thrower>();
  auto& log = piece->AddComponent<ContactLog>();
  world.Step(50);
  EXPECT_EQ(logged.Count(LogType::Exception), 1);
  EXPECT_EQ(log.collisions.size(), 1u);
}

TEST(ContactTest, LeavingTheSimulationInsideATriggerSendsTheExit) {
  struct Case {
    const char* name;
    std::function<void(GameObject& piece, GameObject& zone)> leave;
    std::function<void(GameObject& piece, GameObject& zone)> comeBack;  // null when gone for good
  };
  const Case cases[] = {
      {"piece destroyed", [](GameObject& p, GameObject&) { Destroy(&p); }, nullptr},
      {"piece deactivated", [](GameObject& p, GameObject&) { p.SetActive(false); },
       [](GameObject& p, GameObject&) { p.SetActive(true); }},
      {"collider disabled", [](GameObject& p, GameObject&) { p.GetComponent<Collider2D>()->SetEnabled(false); },
       [](GameObject& p, GameObject&) { p.GetComponent<Collider2D>()->SetEnabled(true); }},
      {"collider destroyed", [](GameObject& p, GameObject&) { Destroy(p.GetComponent<Collider2D>()); }, nullptr},
      {"body no longer simulated", [](GameObject& p, GameObject&) { p.GetComponent<Rigidbody2D>()->SetSimulated(false); },
       [](GameObject& p, GameObject&) { p.GetComponent<Rigidbody2D>()->SetSimulated(true); }},
      // Kinematic and static bodies never touch each other.
      {"body made kinematic",
       [](GameObject& p, GameObject&) { p.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic); },
       [](GameObject& p, GameObject&) { p.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic); }},
      {"body destroyed, its collider turned static", [](GameObject& p, GameObject&) { Destroy(p.GetComponent<Rigidbody2D>()); },
       nullptr},
      {"zone deactivated", [](GameObject&, GameObject& z) { z.SetActive(false); },
       [](GameObject&, GameObject& z) { z.SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without gravity the piece stays at the zone's centre, so only the change under test can end
    // the contact.
    PhysicsWorld w(Physics2DDef{.gravity = {0, 0}});
    GameObject* zone = w.Box({0, 0}, {1, 1}, {.isTrigger = true});
    auto& zoneLog = zone->AddComponent<ContactLog>();
    GameObject* piece = w.Circle({0, 0}, 0.1f);
    auto& pieceLog = piece->AddComponent<ContactLog>();
    // Turns false once the piece is destroyed. pieceLog is a plain reference into that object, so
    // it may be read afterwards only behind this check.
    Ref<GameObject> alive = piece;
    w.Step();
    ASSERT_EQ(zoneLog.enters, 1);
    ASSERT_EQ(pieceLog.enters, 1);

    c.leave(*piece, *zone);
    w.Step(2);
    // Exactly one exit is due on each side, even where the object that holds the log has itself
    // been deactivated.
    EXPECT_EQ(zoneLog.exits, 1);
    EXPECT_TRUE(zoneLog.inside.empty());
    if (alive) {
      EXPECT_EQ(pieceLog.exits, 1);
      EXPECT_TRUE(pieceLog.inside.empty());
    }
    if (!c.comeBack) continue;
    c.comeBack(*piece, *zone);
    w.Step(2);
    EXPECT_EQ(zoneLog.enters, 2) << "back in the simulation, back inside";
    EXPECT_EQ(pieceLog.enters, 2);
  }
}

TEST(ContactTest, ATriggerTurnedSolidEndsItsTriggerContacts) {
  PhysicsWorld world(Physics2DDef{.gravity = {0, 0}});
  GameObject* zone = world.Box({0, 0}, {1, 1}, {.isTrigger = true});
  auto& zoneLog = zone->AddComponent<ContactLog>();
  // The piece spans x from 0.35 to 0.55 across the box's edge at 0.5, so the short way out is to
  // the right. It is clear at 0.6; passing 0.55 below means it has moved at least 0.1 of the 0.15
  // needed.
  GameObject* piece = world.Circle({0.45f, 0}, 0.1f);
  world.Step();
  ASSERT_EQ(zoneLog.enters, 1);

  zone->GetComponent<Collider2D>()->SetTrigger(false);
  world.Step(10);
  EXPECT_EQ(zoneLog.exits, 1);
  EXPECT_EQ(zoneLog.collisions.size(), 1u) << "a solid contact now";
  EXPECT_GT(piece->GetComponent<Rigidbody2D>()->position().x, 0.55f) << "pushed out of the now solid box";
}
