/*
 * Checks the tweens that move, turn and scale a Transform. The object sits under a parent that is
 * shifted and scaled, so world and local values differ and a mix-up of spaces shows. Most tests
 * play whole engine frames with Play; the punch and path tests call manager.Update with very small
 * steps to sample the motion closely. Values at the end of a tween are mostly compared exactly,
 * because a tween should land on its target without leftover error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenFixture.h"

using namespace engine;
using engine::testing::TweenFixture;

namespace {

struct TransformTweensTest : TweenFixture {
  // The order counts: the object is created under the parent, and t refers to the object's
  // transform. With the parent's setup below, a world position is (100, 50, 0) plus twice the
  // local one.
  GameObject* parent = engine.scene().CreateGameObject("parent");
  GameObject* object = engine.scene().CreateGameObject("object", &parent->transform());
  Transform& t = object->transform();

  TransformTweensTest() {
    parent->transform().SetLocalPosition({100, 50, 0});
    parent->transform().SetLocalScale({2, 2, 2});
  }
};

void ExpectNear(Vec3 a, Vec3 b, float tolerance, const char* what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// The angle in degrees between two rotations. The absolute value is needed because q and -q are
// the same rotation, and the cap at 1 because rounding can push the dot product past it, where
// acos gives NaN.
float AngleBetween(Quat a, Quat b) { return 2 * std::acos(std::min(std::fabs(Quat::Dot(a, b)), 1.0f)) * Rad2Deg; }

}  // namespace

TEST_F(TransformTweensTest, WorldAndLocalTweensReachTheirOwnSpacesTargets) {
  TransformTweens::Move(t, {110, 50, 0}, 0.5f);
  Play(0.5f);
  ExpectNear(t.position(), {110, 50, 0}, 1e-4f, "world move");
  // (110 - 100) / 2 = 5, with the parent's offset and scale taken out.
  ExpectNear(t.localPosition(), {5, 0, 0}, 1e-4f, "world move seen locally");
  TransformTweens::MoveLocal(t, {-1, 2, 0}, 0.5f);
  TransformTweens::Scale(t, {3, 3, 1}, 0.5f);
  // Turned after the local tweens were created: their targets are relative to the parent, so the
  // world rotation ends at 90 + 30 = 120 degrees.
  parent->transform().SetLocalRotation(Quat::Euler(0, 0, 90));
  TransformTweens::RotateLocal(t, Quat::Euler(0, 0, 30), 0.5f);
  Play(0.5f);
  EXPECT_EQ(t.localPosition(), Vec3(-1, 2, 0));
  EXPECT_EQ(t.localScale(), Vec3(3, 3, 1));
  EXPECT_LT(AngleBetween(t.rotation(), Quat::Euler(0, 0, 120)), 0.01f);
  TransformTweens::Rotate(t, Quat::Euler(0, 0, 45), 0.5f);
  Play(0.5f);
  EXPECT_LT(AngleBetween(t.rotation(), Quat::Euler(0, 0, 45)), 0.01f);
}

TEST_F(TransformTweensTest, RotateByAndScaleByAddUpWithOtherTweens) {
  t.SetLocalScale({1, 1, 1});
  // Two turns overlap with different lengths and easings. Each must add just its own change; if
  // either wrote an absolute rotation, the sum of 90 degrees would be lost.
  TransformTweens::RotateBy(t, {0, 0, 30}, 0.5f).SetEase(Ease::InOutSine);
  TransformTweens::RotateBy(t, {0, 0, 60}, 1).SetEase(Ease::OutBack);
  TransformTweens::ScaleBy(t, {-0.08f, -0.08f, -0.08f}, 1);
  TransformTweens::ScaleBy(t, {0.5f, 0.5f, 0}, 0.25f);
  Play(1);
  EXPECT_LT(AngleBetween(t.localRotation(), Quat::Euler(0, 0, 90)), 0.01f);
  // x and y are 1 - 0.08 + 0.5 = 1.42; z gets no second change and stays at 0.92.
  ExpectNear(t.localScale(), {1.42f, 1.42f, 0.92f}, 1e-5f, "scale");
  // In world space the turn is about the world axis, whatever the parent's rotation.
  parent->transform().SetLocalRotation(Quat::Euler(90, 0, 0));
  Quat before = t.rotation();
  TransformTweens::RotateBy(t, {0, 0, 40}, 0.5f, Space::World);
  Play(0.5f);
  // The turn multiplies from the left, which applies it about the world's axis; from the right it
  // would be about the object's own.
  EXPECT_LT(AngleBetween(t.rotation(), Quat::Euler(0, 0, 40) * before), 0.01f);
}

TEST_F(TransformTweensTest, APunchReturnsExactlyToItsStartValue) {
  struct Case {
    int vibrato;
    float elasticity;
  };
  const Vec3 start{1.3f, 0.7f, 1.1f};
  const Vec3 punch{0.15f, 0.4f, -0.2f};
  // No vibration and no elasticity is a single push out and back, while the other two cases swing
  // past the start.
  for (Case c : {Case{0, 0}, Case{10, 1}, Case{3, 0.5f}}) {
    t.SetLocalScale(start);
    t.SetLocalPosition(start);
    TransformTweens::PunchScale(t, punch, 0.3f, c.vibrato, c.elasticity);
    TransformTweens::PunchPosition(t, punch, 0.3f, c.vibrato, c.elasticity);
    float furthest = 0, behind = 0;  // along the punch, as a share of it
    // 300 steps of 1 ms cover the whole 0.3 s, fine enough to catch the peak of the swing.
    for (int frame = 0; frame < 300; ++frame) {
      manager.Update(0.001f, 0.001f);
      // Dividing by the punch makes 1 the full push and negative values a swing to the other side,
      // whatever the sign of the punch.
      float along = (t.localScale().y - start.y) / punch.y;
      furthest = std::max(furthest, along);
      behind = std::min(behind, along);
    }
    // Exact on purpose: an error left by each punch would add up when punches repeat.
    EXPECT_EQ(t.localScale(), start) << c.vibrato;
    EXPECT_EQ(t.localPosition(), start) << c.vibrato;
    EXPECT_NEAR(furthest, 1, 0.01f) << "the first swing reaches the punch";
    if (c.elasticity == 0) {
      EXPECT_EQ(behind, 0) << "no swing back past the start";
    } else {
      // The swing back grows with elasticity: beyond 10 percent of the punch at 1 and beyond 5
      // percent at 0.5.
      EXPECT_LT(behind, -0.1f * c.elasticity) << c.vibrato;
    }
  }
}

TEST_F(TransformTweensTest, ACatmullRomPathThroughAFigureEightPassesEveryWaypoint) {
  const Vec3 eight[] = {{-0.5f, -0.6f}, {-1, -1},     {-1.75f, -0.75f}, {-2, 0},   {-1.75f, 0.75f},
                        {-1, 1},        {-0.5f, 0.6f}, {0, 0},          {0.5f, -0.6f}, {1, -1},
                        {1.75f, -0.75f}, {2, 0},     {1.75f, 0.75f},   {1, 1},    {0.5f, 0.6f}};
  const Vec3 start{3, -2, 0};
  const float amplitude = 50;
  std::vector<Vec3> waypoints;
  for (Vec3 p : eight) waypoints.push_back(start + p * amplitude);
  // Ends where the object stands, which closes the figure; the path itself begins at the current
  // position, so that isn't listed first.
  waypoints.push_back(start);
  t.SetLocalPosition(start);
  TransformTweens::Path(t, waypoints, 1, {PathType::CatmullRom, 10}, Space::Local).SetEase(Ease::Linear);
  std::vector<float> closest(waypoints.size(), 1e9f);
  float widest = 0;
  // 2000 steps of 0.0005 s make up the path's one second.
  for (int frame = 0; frame < 2000; ++frame) {
    manager.Update(0.0005f, 0.0005f);
    for (std::size_t i = 0; i < waypoints.size(); ++i)
      closest[i] = std::min(closest[i], (t.localPosition() - waypoints[i]).Length());
    widest = std::max(widest, std::fabs(t.localPosition().x - start.x));
  }
  // The path is about 1000 units long, walked in 2000 steps: no point is further than a half step.
  for (std::size_t i = 0; i < waypoints.size(); ++i) EXPECT_LT(closest[i], 0.3f) << "waypoint " << i;
  EXPECT_EQ(t.localPosition(), start);
  // The outermost points are 2 * 50 = 100 units from the start.
  EXPECT_NEAR(widest, 100, 1);  // curves do not bulge far past the outermost points
}

TEST_F(TransformTweensTest, PathsRunAtConstantSpeed) {
  t.SetLocalPosition({0, 0, 0});
  const Vec3 corner[] = {{10, 0, 0}, {10, 30, 0}};
  // The segments are 10 and 30 long, 40 in all, so a quarter of the time reaches the corner. Equal
  // time per segment would be only at x 5 by then.
  TransformTweens::Path(t, corner, 1, {}, Space::Local).SetEase(Ease::Linear);
  Play(0.25f);
  ExpectNear(t.localPosition(), {10, 0, 0}, 1e-4f, "a quarter of the length is the corner");
  Play(0.75f);
  EXPECT_EQ(t.localPosition(), Vec3(10, 30, 0));

  // Curves with segments from 1 to 8 units long: every frame covers about the same distance (the
  // samples of the resolution leave a little drift where a segment's own speed changes fast).
  for (PathType type : {PathType::CatmullRom, PathType::CubicBezier}) {
    // Six points suit both kinds of curve, since the cubic Bezier takes its points in threes.
    const Vec3 uneven[] = {{1, 0.5f, 0}, {8, 3, 0}, {9, 4, 0}, {10, 5, 0}, {18, 8, 0}, {20, 8, 0}};
    t.SetLocalPosition({0, 0, 0});
    TransformTweens::Path(t, uneven, 1, {type, 20}, Space::Local).SetEase(Ease::Linear);
    float shortest = 1e9f, longest = 0;
    Vec3 previous = t.localPosition();
    for (int frame = 0; frame < 128; ++frame) {
      // 1/128 is exact in binary, so 128 steps add up to exactly one second and the last one lands
      // on the end.
      manager.Update(1.0f / 128, 1.0f / 128);
      float step = (t.localPosition() - previous).Length();
      shortest = std::min(shortest, step);
      longest = std::max(longest, step);
      previous = t.localPosition();
    }
    EXPECT_EQ(t.localPosition(), Vec3(20, 8, 0)) << int(type);
    // Comparing the longest step with the shortest tests the evenness of the speed without knowing
    // the length of the curve.
    EXPECT_LT(longest / shortest, 1.25f) << int(type);
  }
}

TEST_F(TransformTweensTest, BadPathsAreRefused) {
  const Vec3 one[] = {{1, 0, 0}};
  const Vec3 four[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
  // A single waypoint is too few, four points are not a multiple of three for the Bezier, and a
  // resolution of 0 leaves no samples. Each refusal returns an inactive tween and logs one error.
  EXPECT_FALSE(TransformTweens::Path(t, one, 1).IsActive());
  EXPECT_FALSE(TransformTweens::Path(t, four, 1, {PathType::CubicBezier}).IsActive());
  EXPECT_FALSE(TransformTweens::Path(t, four, 1, {PathType::CatmullRom, 0}).IsActive());
  EXPECT_EQ(errors.size(), 3u);
}
