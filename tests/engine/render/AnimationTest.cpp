/*
 * Plays keyframed clips on a sprite by stepping the engine, then reads the pose and tint back from
 * its transform and renderer. Covers a clip that ends, one that loops, and clips or names that are
 * refused.
 */
#include "tests/engine/render/RenderTestSupport.h"

#include "engine/render/Animation.h"

using namespace rendertest;

namespace {

// One second long: y rises from 0 to 2, scale goes 1, 2, 1 with its peak at 0.5 s, and the colour
// runs from white to red.
AnimationClip Bounce(AnimationWrap wrap) {
  AnimationClip clip;
  clip.name = "Bounce";
  clip.wrap = wrap;
  clip.localPosition = {{0, {0, 0, 0}}, {1, {0, 2, 0}}};
  clip.localScale = {{0, {1, 1, 1}}, {0.5f, {2, 2, 2}}, {1, {1, 1, 1}}};
  clip.color = {{0, Color::White()}, {1, Red}};
  return clip;
}

}  // namespace

TEST_F(RenderTest, AnimationInterpolatesKeysAndStopsOnTheLastOne) {
  auto& sr = AddSprite({0, 0, 0}, Color::White());
  auto& anim = sr.gameObject().AddComponent<Animation>();
  anim.AddClip(Bounce(AnimationWrap::Once));
  ASSERT_TRUE(anim.Play("Bounce"));
  engine.Step(0.25f);
  Transform& t = sr.transform();
  EXPECT_NEAR(t.localPosition().y, 0.5f, 1e-4f);
  EXPECT_NEAR(t.localScale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(sr.color().g, 0.75f, 1e-4f) << "the colour track drives the sprite's tint";
  engine.Step(0.25f);
  engine.Step(0.3f);
  // At 0.8 s the scale is 0.6 of the way from 2 back to 1: 2 - 0.6 = 1.4.
  EXPECT_NEAR(t.localScale().x, 1.4f, 1e-4f);
  // Reaches 1.1 s, past the end, so the pose must hold the last keys and not overshoot them.
  engine.Step(0.3f);
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_NEAR(t.localPosition().y, 2, 1e-4f);
  EXPECT_TRUE(Near(sr.color(), Red));
}

TEST_F(RenderTest, LoopingAnimationWrapsAroundAndStopLeavesThePose) {
  auto& sr = AddSprite({0, 0, 0}, Color::White());
  auto& anim = sr.gameObject().AddComponent<Animation>();
  anim.AddClip(Bounce(AnimationWrap::Loop));
  anim.Play("Bounce");
  for (int i = 0; i < 5; ++i) engine.Step(0.25f);  // 1.25 s
  EXPECT_TRUE(anim.IsPlaying("Bounce"));
  // 1.25 s wraps to 0.25 s, a quarter of the way up to 2.
  EXPECT_NEAR(sr.transform().localPosition().y, 0.5f, 1e-4f);
  anim.Stop();
  engine.Step(0.25f);
  EXPECT_NEAR(sr.transform().localPosition().y, 0.5f, 1e-4f);
}

TEST_F(RenderTest, AnimationRefusesBadClipsAndUnknownNames) {
  ErrorLog errors;
  auto& anim = scene.CreateGameObject("a")->AddComponent<Animation>();
  AnimationClip unordered;
  unordered.name = "Unordered";
  unordered.localPosition = {{1, {}}, {0.5f, {}}};
  anim.AddClip(unordered);
  anim.AddClip(AnimationClip{"Empty"});
  EXPECT_FALSE(anim.HasClip("Unordered"));
  EXPECT_FALSE(anim.HasClip("Empty"));
  EXPECT_FALSE(anim.Play("Nothing"));
  // One error for each refused clip and one for the unknown name.
  EXPECT_EQ(errors.messages.size(), 3u);
}
