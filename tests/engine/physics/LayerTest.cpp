// Named layers and the collision matrix: ignored pairs pass through each other, triggers included,
// and a change (of the matrix or of an object's layer) takes effect at once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"

using namespace physics_test;

namespace {

// The tests give layers to a floor or a trigger zone and to a piece, change which pairs ignore
// each other, and watch whether the piece rests, falls through or is noticed. Layer names are set
// through LayerMask, outside any world, while the ignore settings belong to one world's physics,
// so a fresh PhysicsWorld starts with none. Layers carries the looked-up numbers from NameLayers
// to the tests.
struct Layers {
  int toppings, fluids, noCollision;
};

// The game names its layers at start-up; the tests use them by name as it does.
Layers NameLayers() {
  // Names are set before they are looked up, and tests that need them call this again, so none
  // depends on another having run.
  LayerMask::SetLayerName(8, "Toppings");
  LayerMask::SetLayerName(9, "Fluids");
  LayerMask::SetLayerName(10, "ToppingsNoCollision");
  return {LayerMask::NameToLayer("Toppings"), LayerMask::NameToLayer("Fluids"),
          LayerMask::NameToLayer("ToppingsNoCollision")};
}

constexpr float Radius = 0.05f;

// A piece dropped onto a floor; true when it ends up resting on it.
bool Rests(PhysicsWorld& world, GameObject& piece) {
  // The floor's top is at y = 0. A resting piece has its centre at 0.05, while one that falls
  // through for 60 steps ends near -7, so the sign alone decides.
  world.Step(60);
  return piece.GetComponent<Rigidbody2D>()->position().y > 0;
}

}  // namespace

TEST(LayerTest, IgnoredLayersPassThroughEachOther) {
  const Layers l = NameLayers();
  struct Ignore {
    int a, b;
    bool ignore;
  };
  struct Case {
    const char* name;
    int pieceLayer, floorLayer;
    std::vector<Ignore> calls;
    bool rests;
  };
  // Calls run in order and either argument order means the same pair: the last case ignores
  // toppings with fluids, then clears it as fluids with toppings, and the piece rests again.
  const Case cases[] = {
      {"layers that touch", l.toppings, l.fluids, {}, true},
      {"other layer ignored", l.toppings, l.fluids, {{l.toppings, l.fluids, true}}, false},
      {"ignored the other way round", l.toppings, l.fluids, {{l.fluids, l.toppings, true}}, false},
      {"layer ignoring itself", l.toppings, l.toppings, {{l.toppings, l.toppings, true}}, false},
      {"ignoring another layer leaves its own alone", l.toppings, l.toppings, {{l.toppings, l.fluids, true}}, true},
      {"ignore undone", l.toppings, l.fluids, {{l.toppings, l.fluids, true}, {l.fluids, l.toppings, false}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    for (const Ignore& i : c.calls) world.physics.IgnoreLayerCollision(i.a, i.b, i.ignore);
    EXPECT_EQ(world.physics.GetIgnoreLayerCollision(c.pieceLayer, c.floorLayer), !c.rests);
    EXPECT_EQ(world.physics.GetIgnoreLayerCollision(c.floorLayer, c.pieceLayer), !c.rests);
    world.Box({0, -0.05f}, {2, 0.1f})->SetLayer(c.floorLayer);
    GameObject* piece = world.Circle({0, 0.3f}, Radius);
    piece->SetLayer(c.pieceLayer);
    EXPECT_EQ(Rests(world, *piece), c.rests);
  }
}

TEST(LayerTest, ChangesTakeEffectOnPairsAlreadyTouching) {
  const Layers l = NameLayers();
  struct Case {
    const char* name;
    void (*change)(PhysicsWorld&, GameObject& piece, const Layers&);
  };
  const Case cases[] = {
      {"the piece moves to an ignored layer",
       [](PhysicsWorld& w, GameObject& piece, const Layers& layers) {
         // Ignoring this pair changes nothing yet, as the piece is still on the toppings layer;
         // the layer change on the next line is what ends the contact.
         w.physics.IgnoreLayerCollision(layers.noCollision, layers.fluids);
         piece.SetLayer(layers.noCollision);
       }},
      {"its layer starts ignoring the floor's",
       [](PhysicsWorld& w, GameObject&, const Layers& layers) { w.physics.IgnoreLayerCollision(layers.toppings, layers.fluids); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    world.Box({0, -0.05f}, {2, 0.1f})->SetLayer(l.fluids);
    GameObject* piece = world.Circle({0, 0.3f}, Radius);
    piece->SetLayer(l.toppings);
    // The piece must really be resting first, or falling through afterwards would prove nothing
    // about a pair already touching.
    ASSERT_TRUE(Rests(world, *piece));
    c.change(world, *piece, l);
    EXPECT_FALSE(Rests(world, *piece));
  }
}

TEST(LayerTest, TriggersHonourTheMatrix) {
  const Layers l = NameLayers();
  PhysicsWorld world(Physics2DDef{.gravity = {0, 0}});
  world.physics.IgnoreLayerCollision(l.toppings, l.fluids);
  GameObject* zone = world.Box({0, 0}, {1, 1}, {.isTrigger = true});
  zone->SetLayer(l.fluids);
  auto& log = zone->AddComponent<ContactLog>();
  GameObject* piece = world.Circle({0, 0}, Radius);
  piece->SetLayer(l.toppings);
  world.Step(5);
  EXPECT_EQ(log.enters, 0);
  // Despite its name, this layer has no ignored pair in this world, so the overlap that was there
  // all along now counts as an enter.
  piece->SetLayer(l.noCollision);
  world.Step();
  EXPECT_EQ(log.enters, 1);
  piece->SetLayer(l.toppings);
  world.Step();
  EXPECT_EQ(log.exits, 1) << "moved to an ignored layer while inside, the piece leaves";
}

TEST(LayerTest, BadLayersAreRefused) {
  PhysicsWorld world;
  // Created after the world, so messages logged while building it are not counted.
  LogCounter log;
  world.physics.IgnoreLayerCollision(-1, 3);
  world.physics.IgnoreLayerCollision(3, 32);
  // Valid layers run from 0 to 31. This query is refused too, which makes three errors with the
  // two calls above.
  EXPECT_FALSE(world.physics.GetIgnoreLayerCollision(40, 3));
  EXPECT_EQ(log.Errors(), 3);
  EXPECT_FALSE(world.physics.GetIgnoreLayerCollision(3, 3));
}
