/*
 * Checks the transform hierarchy in a live engine: how a parent's pose reaches its children, what
 * changing parents preserves, which changes are refused, and how children are found and ordered.
 * Each fixture test builds its own engine and creates objects in its scene, and the quaternion
 * test needs neither.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
// `engine` must stay declared before `scene`, which is bound to a part of it.
struct TransformTest : ::testing::Test {
  Engine engine{{::testing::TempDir() + "/mox-transform"}};
  Scene& scene = engine.scene();
};
}  // namespace

TEST_F(TransformTest, ChildFollowsParentPoseAndScale) {
  auto* parent = scene.CreateGameObject("p");
  auto* child = scene.CreateGameObject("c", &parent->transform());
  child->transform().SetLocalPosition({1, 0, 0});
  parent->transform().SetLocalPosition({10, 5, 0});
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  parent->transform().SetLocalScale({2, 2, 1});
  // Scale, then turn, then move: (1, 0, 0) becomes (2, 0, 0), a 90 degree turn makes it (0, 2, 0),
  // and the parent's position brings it to (10, 7, 0).
  ExpectNear(child->transform().position(), {10, 7, 0});
  ExpectNear(child->transform().InverseTransformPoint({10, 7, 0}), {0, 0, 0});
  EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-3f);
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
  auto* a = scene.CreateGameObject("a");
  a->transform().SetLocalPosition({5, 0, 0});
  a->transform().SetLocalEulerAngles({0, 0, 30});
  auto* b = scene.CreateGameObject("b");
  b->transform().SetLocalPosition({1, 2, 0});

  b->transform().SetParent(&a->transform(), true);
  ExpectNear(b->transform().position(), {1, 2, 0});
  EXPECT_NEAR(b->transform().eulerAngles().z, 0, 1e-3f);

  // This call must keep the world pose, so that b's local position is (1, 2, 0) again before the
  // next line reuses it relative to `a`.
  b->transform().SetParent(nullptr);
  b->transform().SetParent(&a->transform(), false);
  ExpectNear(b->transform().localPosition(), {1, 2, 0});
  ExpectNear(b->transform().position(), a->transform().TransformPoint({1, 2, 0}));
}

TEST_F(TransformTest, RefusesCyclesAndNonFiniteValues) {
  Log::SetEchoToStderr(false);
  auto* a = scene.CreateGameObject("a");
  auto* b = scene.CreateGameObject("b", &a->transform());
  // `b` already hangs under `a`, so this would close a loop, and `a` must stay a root.
  a->transform().SetParent(&b->transform());
  EXPECT_EQ(a->transform().parent(), nullptr);
  b->transform().SetLocalPosition({std::nanf(""), 0, 0});
  ExpectNear(b->transform().localPosition(), {0, 0, 0});
  Log::SetEchoToStderr(true);
}

TEST_F(TransformTest, FindsChildrenByPathAndOrdersSiblings) {
  auto* root = scene.CreateGameObject("root");
  auto* cup = scene.CreateGameObject("Cup", &root->transform());
  auto* lid = scene.CreateGameObject("Lid", &cup->transform());
  auto* other = scene.CreateGameObject("Other", &root->transform());
  EXPECT_EQ(root->transform().Find("Cup/Lid"), &lid->transform());
  EXPECT_EQ(root->transform().Find("Cup/Nope"), nullptr);
  other->transform().SetAsFirstSibling();
  EXPECT_EQ(root->transform().GetChild(0), &other->transform());
  // Index 2 is one past the end: Lid is a grandchild and does not count.
  EXPECT_THROW(root->transform().GetChild(2), std::out_of_range);
}

TEST(QuatTest, EulerRoundTrips) {
  // Angles are compared number by number, so the cases stay at 60 degrees or less; at 90 on the
  // middle axis several triples describe one rotation.
  for (Vec3 e : {Vec3{0, 0, 45}, Vec3{30, 0, 0}, Vec3{0, 60, 0}, Vec3{10, 20, 30}}) {
    Vec3 back = Quat::Euler(e).EulerAngles();
    ExpectNear(back, e);
  }
}
