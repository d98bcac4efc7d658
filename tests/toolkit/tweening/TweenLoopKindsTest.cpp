// Each kind of loop moves its value from where it is and puts it back when the loop stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/ScrollingTextureRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/tweening/TweenLoopFixture.h"

namespace mox_test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using Values = std::vector<float>;

Values Of(Vec3 v) { return {v.x, v.y, v.z}; }
Values Of(Color c) { return {c.r, c.g, c.b, c.a}; }

// A size mismatch ends this helper before the loop could read past the shorter list; the calling
// test goes on.
void ExpectNear(const Values& actual, const Values& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "component " << i;
}

// One row of the table. The test calls setup, reads the initial values, adds the loop with
// configure and reads again, so `read` must return its values in the same order and number as
// `halfway`.
struct Kind {
  std::string name;
  std::function<void(GameObject&)> setup;  // components and starting values
  std::function<void(TweenLoop&)> configure;
  std::function<Values(GameObject&)> read;
  // No row sets m_Duration, so these numbers rest on TweenLoop's default pass length.
  Values halfway;  // after half of a 0.5 s linear pass
};

engine::ui::Image& ImageOf(GameObject& o) { return *o.GetComponent<engine::ui::Image>(); }

std::vector<Kind> Kinds() {
  using Type = TweenLoop::AnimationType;
  // Moves, rotations and scalings add axis times amplitude to the start value. The first row
  // starts at (1, 1, 0) and moves by (10, 20, 0), so half a pass adds (5, 10, 0) and gives (6, 11,
  // 0). The rotation goes from 10 by 90 degrees and stands at 55. The scale row sets no amplitude
  // and rests on a default of 1: x and z go from 2 to 3 and stand at 2.5.
  return {
      {"translate local", [](GameObject& o) { o.transform().SetLocalPosition({1, 1, 0}); },
       [](TweenLoop& l) { l.m_Axis = {1, 2, 0}, l.m_Amplitude = 10; },
       [](GameObject& o) { return Of(o.transform().localPosition()); }, {6, 11, 0}},
      // The parent doubles everything: a world move of 5 is a local move of 2.5.
      {"translate global",
       [](GameObject& o) {
         GameObject* parent = o.scene().CreateGameObject("Parent");
         parent->transform().SetLocalScale({2, 2, 2});
         o.transform().SetParent(&parent->transform(), false);
       },
       [](TweenLoop& l) { l.m_SpaceType = TweenLoop::SpaceType::Global, l.m_Axis = {1, 0, 0}, l.m_Amplitude = 10; },
       [](GameObject& o) { return Of(o.transform().localPosition()); }, {2.5f, 0, 0}},
      {"translate UI", [](GameObject& o) { engine::ui::RectTransform::Ensure(o).SetAnchoredPosition({10, 20}); },
       [](TweenLoop& l) { l.m_Amplitude = 10; },
       [](GameObject& o) { return Of(Vec3(engine::ui::RectTransform::Of(o)->anchoredPosition())); }, {15, 25, 0}},
      {"rotate", [](GameObject& o) { o.transform().SetLocalEulerAngles({0, 0, 10}); },
       [](TweenLoop& l) { l.m_AnimationType = Type::Rotate, l.m_Axis = {0, 0, 1}, l.m_Amplitude = 90; },
       [](GameObject& o) { return Values{o.transform().localEulerAngles().z}; }, {55}},
      {"scale", [](GameObject& o) { o.transform().SetLocalScale({2, 2, 2}); },
       [](TweenLoop& l) { l.m_AnimationType = Type::Scale, l.m_Axis = {1, 0, 1}; },
       [](GameObject& o) { return Of(o.transform().localScale()); }, {2.5f, 2, 2.5f}},
      {"colour of a UI graphic",
       [](GameObject& o) {
         engine::ui::RectTransform::Ensure(o);
         // Colour runs from the start to the target, alpha included: halfway from (0, 0, 0, 1) to
         // (1, 0.5, 0, 0) is (0.5, 0.25, 0, 0.5).
         o.AddComponent<engine::ui::Image>().SetColor({0, 0, 0, 1});
       },
       [](TweenLoop& l) { l.m_AnimationType = Type::Color, l.m_TargetColor = {1, 0.5f, 0, 0}; },
       [](GameObject& o) { return Of(ImageOf(o).color()); }, {0.5f, 0.25f, 0, 0.5f}},
      {"colour of a sprite", [](GameObject& o) { o.AddComponent<engine::SpriteRenderer>().SetColor({0, 0, 1, 1}); },
       [](TweenLoop& l) { l.m_AnimationType = Type::Color, l.m_TargetColor = {1, 1, 1, 1}; },
       [](GameObject& o) { return Of(o.GetComponent<engine::SpriteRenderer>()->color()); }, {0.5f, 0.5f, 1, 1}},
      {"alpha of a canvas group", [](GameObject& o) { o.AddComponent<engine::ui::CanvasGroup>(); },
       [](TweenLoop& l) { l.m_AnimationType = Type::Color, l.m_TargetColor = {1, 0, 0, 0.2f}; },
       [](GameObject& o) { return Values{o.GetComponent<engine::ui::CanvasGroup>()->alpha()}; }, {0.6f}},
      {"colour of another renderer",
       [](GameObject& o) { o.AddComponent<engine::ScrollingTextureRenderer>().SetColor({1, 1, 1, 1}); },
       [](TweenLoop& l) { l.m_AnimationType = Type::Color, l.m_TargetColor = {0, 0, 0, 1}; },
       [](GameObject& o) { return Of(o.GetComponent<engine::ScrollingTextureRenderer>()->color()); },
       {0.5f, 0.5f, 0.5f, 1}},
      {"gradient of a UI graphic",
       [](GameObject& o) {
         engine::ui::RectTransform::Ensure(o);
         // Red is not part of the gradient, so the grey halfway value shows that the gradient
         // replaces the colour instead of blending from it; stopping must still bring the red
         // back.
         o.AddComponent<engine::ui::Image>().SetColor({1, 0, 0, 1});
       },
       [](TweenLoop& l) { l.m_AnimationType = Type::Gradient; },  // white to black
       [](GameObject& o) { return Of(ImageOf(o).color()); }, {0.5f, 0.5f, 0.5f, 1}},
      {"fill amount to 0.3",
       [](GameObject& o) {
         engine::ui::RectTransform::Ensure(o);
         // For a fill the amplitude is the target, not an offset: halfway from 0.9 to 0.3 is 0.6.
         o.AddComponent<engine::ui::Image>().SetFillAmount(0.9f);
       },
       [](TweenLoop& l) { l.m_AnimationType = Type::Fill, l.m_Amplitude = 0.3f; },
       [](GameObject& o) { return Values{ImageOf(o).fillAmount()}; }, {0.6f}},
  };
}

using TweenLoopKindsTest = TweenLoopFixture;

TEST_F(TweenLoopKindsTest, EachKindMovesFromItsValueAndPutsItBackWhenStopped) {
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    GameObject& object = Object();
    kind.setup(object);
    Values initial = kind.read(object);
    TweenLoop& loop = AddLoop(object, kind.configure);

    // Two frames of 0.125 s, half of the pass.
    Play(0.25f);
    ExpectNear(kind.read(object), kind.halfway);

    loop.StopLoop();
    ExpectNear(kind.read(object), initial);
    // The kinds share one engine, so a tween left running here would be counted in the next kind's
    // check too.
    EXPECT_EQ(tweens.ActiveCount(), 0);
  }
}

TEST_F(TweenLoopKindsTest, FillLoopEndsEachPassOnItsTarget) {
  GameObject& object = Object();
  engine::ui::RectTransform::Ensure(object);
  auto& image = object.AddComponent<engine::ui::Image>();
  image.SetFillAmount(0.9f);
  AddLoop(object, [](TweenLoop& l) {
    l.m_AnimationType = TweenLoop::AnimationType::Fill;
    l.m_Amplitude = 0.3f;
    l.m_LoopType = engine::LoopType::Yoyo;
  });

  // Four frames make one pass. Yoyo runs the second pass backwards, so the fill goes 0.9, 0.3,
  // 0.9.
  Play(0.5f);
  EXPECT_NEAR(image.fillAmount(), 0.3f, 1e-4f);
  Play(0.5f);
  EXPECT_NEAR(image.fillAmount(), 0.9f, 1e-4f);
}

// The figure eight, amplitude 50, on a UI element that rests at (30, 40), sampled finely.
class FigureEightTest : public TweenLoopFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(FigureEightTest, TracesTheEightAroundItsStartAndReturnsThere) {
  const bool reversed = GetParam();
  const engine::Vec2 start{30, 40};
  // 1/256 is exact in binary, so 256 frames add up to the 1 s pass without rounding drift.
  driver.SetFrameTime(1.0f / 256);
  GameObject& object = Object();
  auto& rect = engine::ui::RectTransform::Ensure(object);
  rect.SetAnchoredPosition(start);
  AddLoop(object, [&](TweenLoop& l) {
    l.m_AnimationType = TweenLoop::AnimationType::Path;
    l.m_PredefinedPath = nimbrel::tweening::TweenLoopPath::Path::Infinite8Loop;
    l.m_Amplitude = 50;
    l.m_Duration = 1;
    l.m_ReversePath = reversed;
  });

  float minX = start.x, maxX = start.x;
  for (int pass = 0; pass < 2; ++pass) {
    for (int frame = 1; frame <= 256; ++frame) {
      driver.Step();
      engine::Vec2 p = rect.anchoredPosition();
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      // After 8/256 s the element is still near the start of the path, so the sign of its offset
      // gives the direction.
      if (frame == 8) {
        // The first waypoint is (-25, -30) from the start; walked backwards it is (+25, +30).
        float side = reversed ? 1.0f : -1.0f;
        EXPECT_GT((p.x - start.x) * side, 0);
        EXPECT_GT((p.y - start.y) * side, 0);
      }
    }
    // Checked after each pass, so an offset carried over from one pass to the next would show in
    // the second.
    EXPECT_NEAR(rect.anchoredPosition().x, start.x, 1e-2f) << "pass " << pass;
    EXPECT_NEAR(rect.anchoredPosition().y, start.y, 1e-2f) << "pass " << pass;
  }
  // An amplitude of 50 reaches 100 to either side, so x runs from about -70 to 130. The samples
  // may fall up to 2 short of the extremes, but the last check hardly lets the curve overshoot on
  // the right.
  EXPECT_NEAR(maxX - start.x, 100, 2);
  EXPECT_NEAR(start.x - minX, 100, 2);
  EXPECT_LE(maxX - start.x, 100.01f);
}

INSTANTIATE_TEST_SUITE_P(Directions, FigureEightTest, ::testing::Values(false, true),
                         [](const auto& paramInfo) { return paramInfo.param ? "Reversed" : "Forward"; });

TEST_F(TweenLoopKindsTest, CustomPathRunsThroughItsPointsScaledByTheAmplitude) {
  GameObject& object = Object();
  object.transform().SetLocalPosition({5, 5, 0});
  AddLoop(object, [](TweenLoop& l) {
    l.m_AnimationType = TweenLoop::AnimationType::Path;
    // Points are offsets from the start position: times 2 they become (2, 0) and (2, 2), and from
    // (5, 5) that gives (7, 5) and (7, 7).
    l.m_Path = {{1, 0, 0}, {1, 1, 0}};
    l.m_Amplitude = 2;
    l.m_Duration = 1;
  });
  // (5, 5) to (7, 5) to (7, 7) and home along the diagonal, at constant speed; two units a frame.
  const float length = 4 + 2 * std::sqrt(2.0f);
  // The closed path is 4 + 2.83 = 6.83 long and takes 1 s, so a frame of 2 / 6.83 = 0.293 s covers
  // two units.
  driver.SetFrameTime(2 / length);
  // Each call steps one frame before it compares, so the calls must follow the path's order.
  auto expectAt = [&](float x, float y) {
    driver.Step();
    EXPECT_NEAR(object.transform().localPosition().x, x, 1e-3f);
    EXPECT_NEAR(object.transform().localPosition().y, y, 1e-3f);
  };
  expectAt(7, 5);
  expectAt(7, 7);
}

}  // namespace
}  // namespace mox_test
