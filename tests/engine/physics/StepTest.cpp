// Frame time is spent in fixed steps, and the same frame times give the same simulation.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"

using namespace physics_test;

namespace {

// Steps taken so far by a body falling from rest: its speed grows by g·dt each step.
int StepsTaken(const PhysicsWorld& world, const GameObject& piece) {
  const float v = -piece.GetComponent<Rigidbody2D>()->velocity().y;
  return static_cast<int>(std::lround(v / (9.81f * world.physics.FixedDeltaTime())));
}

// Turns the first collider it touches into one that nothing of its kind collides with, so the
// order of the callbacks shapes the simulation.
class Settler final : public Behaviour {
 protected:
  void OnCollisionEnter2D(const Collision2D&) override {
    if (gameObject().layer() == 0) gameObject().SetLayer(11);
  }
};

std::vector<Vec2> PourWithRaggedFrames() {
  PhysicsWorld world;
  world.physics.IgnoreLayerCollision(11, 11);
  world.Box({0, -0.05f}, {2, 0.1f});
  world.Box({-1, 1}, {0.1f, 2});
  world.Box({1, 1}, {0.1f, 2});
  Random::InitState(42);
  std::vector<GameObject*> pieces;
  for (int frame = 0; frame < 300; ++frame) {
    if (frame % 5 == 0 && pieces.size() < 40) {
      pieces.push_back(world.Circle({Random::Range(-0.5f, 0.5f), 2}));
      pieces.back()->AddComponent<Settler>();
    }
    world.engine.Step(Random::Range(1 / 90.0f, 1 / 25.0f));
  }
  std::vector<Vec2> at;
  for (GameObject* p : pieces) at.push_back(p->GetComponent<Rigidbody2D>()->position());
  return at;
}

}  // namespace

TEST(StepTest, FrameTimeIsSpentInFixedSteps) {
  struct Case {
    const char* name;
    std::vector<float> frames;
    int steps;
    int stepsLastFrame;
  };
  const Case cases[] = {
      {"half a step", {0.01f}, 0, 0},
      {"two halves", {0.01f, 0.01f}, 1, 1},
      {"a long frame", {0.05f}, 2, 2},
      {"its remainder carried over", {0.05f, 0.01f}, 3, 1},
      {"frames at 60 Hz", {1 / 60.0f, 1 / 60.0f, 1 / 60.0f, 1 / 60.0f, 1 / 60.0f, 1 / 60.0f}, 5, 1},
      {"a frame of no time after a long one", {0.05f, 0}, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    GameObject* piece = world.Circle({0, 0});
    for (float dt : c.frames) world.engine.Step(dt);
    EXPECT_EQ(StepsTaken(world, *piece), c.steps);
    EXPECT_EQ(world.physics.StepsLastFrame(), c.stepsLastFrame);
  }
}

TEST(StepTest, WithoutContinuousCollisionAFastPiecePassesThroughThinGround) {
  for (bool continuous : {true, false}) {
    SCOPED_TRACE(continuous ? "continuous" : "discrete");
    PhysicsWorld world;
    world.Box({0, 0}, {2, 0.01f});
    GameObject* piece = world.Circle({0, 0.3f});
    auto* body = piece->GetComponent<Rigidbody2D>();
    body->SetVelocity({0, -9.5f});  // nearly 0.2 units a step, four radii
    world.physics.SetContinuousCollision(continuous);
    EXPECT_EQ(world.physics.continuousCollision(), continuous);
    for (int i = 0; i < 10; ++i) world.engine.Step(0.02f);
    if (continuous) EXPECT_GT(body->position().y, 0);
    else EXPECT_LT(body->position().y, 0);
  }
}

TEST(StepTest, TheFixedStepCanBeChanged) {
  PhysicsWorld world;
  GameObject* piece = world.Circle({0, 0});
  world.physics.SetFixedDeltaTime(0.01f);
  world.engine.Step(0.05f);
  EXPECT_EQ(StepsTaken(world, *piece), 5);
}

TEST(StepTest, TheSameFrameTimesGiveTheSameSimulation) {
  const std::vector<Vec2> first = PourWithRaggedFrames();
  const std::vector<Vec2> second = PourWithRaggedFrames();
  ASSERT_EQ(first.size(), 40u);
  EXPECT_EQ(first, second);
}
