/*
 * Starts the UI tween shortcuts on live elements and checks what they leave behind. The fixture
 * adds a TweenManager to the engine, and tweens move on only while a test steps the driver. One
 * test looks at a value mid-flight and then at the end values; the other destroys the element
 * under running tweens and checks that both handles go inactive.
 */
#include <functional>

#include "UiFixture.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"

namespace uitest {
namespace {

struct UiTweensTest : UiFixture {
  TweenManager& tweens = engine.AddSubsystem<TweenManager>();
  HeadlessDriver driver{engine};
};

TEST_F(UiTweensTest, ShortcutsReachTheirEndValues) {
  RectTransform& rt = Rect(Root(), {0, 0}, {100, 100});
  auto& image = rt.gameObject().AddComponent<Image>();
  auto& group = rt.gameObject().AddComponent<CanvasGroup>();
  RectTransform& view = Rect(Root(), {0, 0}, {100, 100});
  RectTransform& content = Rect(view, {0, 0}, {400, 100});
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.SetContent(&content);
  scroll.SetMovementType(MovementType::Unrestricted);

  UiTweens::AnchoredPosition(rt, {0, 200}, 0.5f);
  UiTweens::SizeDelta(rt, {300, 50}, 0.5f);
  // This tween and the tint below both write the image's alpha. They share the end value 0.25, so
  // the final colour doesn't depend on which writes last.
  UiTweens::Fade(image, 0.25f, 0.5f);
  UiTweens::Fade(group, 0, 0.5f);
  UiTweens::Tint(image, Color::FromHex(0xFF6F61, 0.25f), 0.5f);
  // OutBack overshoots before it comes back, so only the settled value is checked.
  UiTweens::FillAmount(image, 0.3f, 0.5f).SetEase(Ease::OutBack);
  UiTweens::NormalizedPosition(scroll, {1, 0}, 0.5f);
  driver.StepFrames(5);
  EXPECT_GT(rt.anchoredPosition().y, 0);
  EXPECT_LT(rt.anchoredPosition().y, 200);
  driver.StepSeconds(0.6f);
  EXPECT_EQ(rt.anchoredPosition(), (Vec2{0, 200}));
  EXPECT_EQ(rt.sizeDelta(), (Vec2{300, 50}));
  EXPECT_EQ(image.color(), Color::FromHex(0xFF6F61, 0.25f));
  EXPECT_EQ(group.alpha(), 0);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.3f);
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(UiTweensTest, TweenDiesWithTheElement) {
  RectTransform& rt = Rect(Root(), {0, 0}, {100, 100});
  auto& image = rt.gameObject().AddComponent<Image>();
  Tween move = UiTweens::AnchoredPosition(rt, {0, 200}, 1);
  Tween fade = UiTweens::Fade(image, 0, 1);
  driver.StepFrames(3);
  // Both tweens last a second and are a few frames old, so only the destruction can end them.
  engine.scene().Destroy(&rt.gameObject());
  driver.StepFrames(3);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace uitest
