// A shine over a 400 x 100 element, with a sprite twice as high as it is wide (so the shine is
// 50 wide and travels 450 units), and a star that follows it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/uiwidgets/ShinyEffect.h"
#include "toolkit/uiwidgets/ShinyStar.h"

namespace mox_test {
namespace {

using engine::ui::RectTransform;
using nimbrel::uiwidgets::ShinyEffect;
using nimbrel::uiwidgets::ShinyStar;

// Times the sweep of a shine and the star's answer to it, stepping in frames of 0.1 s and reading
// positions, scales and recorded announcements. TallSprite supplies the 1 to 2 shape that makes
// the shine 50 wide on an element 100 high. The fixture builds the element, the effect and the
// star, then listens to OnFinished and notes the time and the star's scale. A round lasts 3 s: 1 s
// of delay at x = -225, then 2 s across to 225, with the announcement in the middle of the
// crossing.
engine::SpritePtr TallSprite() {
  std::vector<std::uint8_t> pixels(50 * 100 * 4, 255);
  return engine::Sprite::Create({engine::Texture::FromPixels(50, 100, pixels)});
}

struct ShinyEffectTest : ::testing::Test {
  static constexpr float Frame = 0.1f;

  ShinyEffectTest() {
    // Has to come first, as it sets shine and star, which the subscription below uses.
    Build();
    // Subscribed after the star, so it hears each announcement once the star has reacted.
    heard = shine->OnFinished.Subscribe([this] {
      times.push_back(engine::Time::GameTime());
      starScales.push_back(StarScale());
    });
  }
  void Build() {
    engine::Scene::BuildScope build(engine.scene());
    RectTransform& element = RectTransform::Create("Button");
    element.SetSizeDelta({400, 100});
    element.gameObject().SetLayer(5);
    shine = &element.gameObject().AddComponent<ShinyEffect>();
    shine->m_ShinySprite = TallSprite();
    shine->m_Duration = 2;
    shine->m_Delay = 1;
    // A fraction of the sweep, not seconds: 1 s of delay plus 0.5 x 2 s puts the announcement at 2
    // s.
    shine->m_EndEventTrigger = 0.5f;
    shine->m_SpriteColor = {1, 0, 0, 1};
    shine->m_SpriteAlpha = 0.5f;
    shine->m_SpriteRotation = 20;

    star = &RectTransform::Create("Star", &element).gameObject().AddComponent<ShinyStar>();
    star->m_ShinyEffect = shine;
  }

  // Found by the child's name, so the effect has to keep that name for these tests to reach it.
  RectTransform& Effect() const { return *RectTransform::Of(shine->transform().Find("Effect")); }
  float EffectX() const { return Effect().localPosition().x; }
  float StarScale() const { return star->transform().localScale().x; }

  // Game times of the announcements, and the star's scale as each one is heard.
  std::vector<double> times;
  std::vector<float> starScales;
  LogCapture log;
  engine::Engine engine{{::testing::TempDir() + "/mox-shiny"}};
  engine::TweenManager& tweens = engine.AddSubsystem<engine::TweenManager>();
  engine::HeadlessDriver driver{engine, Frame};
  ShinyEffect* shine = nullptr;
  ShinyStar* star = nullptr;
  // Declared last and so destroyed first, while the lists its callback fills and the engine still
  // exist.
  engine::Subscription heard;
};

TEST_F(ShinyEffectTest, ShineIsAChildAsHighAsTheElementAndShapedLikeItsSprite) {
  RectTransform& effect = Effect();
  EXPECT_EQ(effect.gameObject().layer(), 5);
  EXPECT_FLOAT_EQ(effect.rect().width, 50);
  EXPECT_FLOAT_EQ(effect.rect().height, 100);
  EXPECT_NEAR(effect.localEulerAngles().z, 20, 1e-3f);
  auto* image = effect.gameObject().GetComponent<engine::ui::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->color(), (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_FALSE(image->raycastTarget());
  // Half the element plus half the shine, 200 + 25, to the left of the centre. This holds before
  // the first step.
  EXPECT_FLOAT_EQ(EffectX(), -225);
}

TEST_F(ShinyEffectTest, AnnouncesTwoSecondsIntoEachSweepAndTheStarPopsFromNothing) {
  // Takes in the announcements at 2 and 5 s and leaves 0.5 s for the star to grow back to 1. The
  // next would come at 8 s.
  driver.StepSeconds(5.5f);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[0], 2, Frame / 2);
  EXPECT_NEAR(times[1], 5, Frame / 2);  // the second sweep began when the first ended, at 3 s
  EXPECT_EQ(starScales, (std::vector<float>{0, 0}));
  EXPECT_FLOAT_EQ(StarScale(), 1);
}

TEST_F(ShinyEffectTest, SweepCrossesTheElementAfterTheDelay) {
  driver.StepSeconds(1);
  EXPECT_FLOAT_EQ(EffectX(), -225);
  driver.StepSeconds(1);
  EXPECT_NEAR(EffectX(), 0, 1e-2f);
  // At 2.9 s the sweep has 0.1 s of its 2 s left, which is 450 x 0.05 = 22.5 units short of the
  // end.
  driver.StepSeconds(0.9f);
  EXPECT_NEAR(EffectX(), 225 - 22.5f, 1e-2f);
}

TEST_F(ShinyEffectTest, DisablingStopsTheSweepAndTheAnnouncementAndEnablingStartsAfresh) {
  // Half a second into the crossing, near x = -112.5: the shine is moving and the announcement is
  // still 0.5 s away.
  driver.StepSeconds(1.5f);
  float stoppedAt = EffectX();
  ASSERT_GT(stoppedAt, -225);
  shine->SetEnabled(false);
  // Goes well past 2 s, when the announcement would have been due.
  driver.StepSeconds(3);
  EXPECT_TRUE(times.empty());
  EXPECT_FLOAT_EQ(EffectX(), stoppedAt);

  shine->SetEnabled(true);
  EXPECT_FLOAT_EQ(EffectX(), -225);
  // Game time ran on while the effect was disabled, so the announcement is measured from here. The
  // delay is served again in full: 1 s of waiting plus 1 s of sweep.
  double enabledAt = engine::Time::GameTime();
  driver.StepSeconds(2.5f);
  ASSERT_EQ(times.size(), 1u);
  EXPECT_NEAR(times[0] - enabledAt, 2, Frame / 2);
}

TEST_F(ShinyEffectTest, OnAnObjectThatIsNotAUIRectangleItIsRefusedAndNeverShines) {
  engine::GameObject* plain = engine.scene().CreateGameObject("Plain");
  auto& refused = plain->AddComponent<ShinyEffect>();
  // Switching it off and on again after the refusal must neither repeat the message nor create the
  // child.
  refused.SetEnabled(false);
  refused.SetEnabled(true);
  driver.StepSeconds(1);
  EXPECT_EQ(log.Exceptions(), std::vector<std::string>{"[ShinyEffect] Plain is not a UI rectangle"});
  EXPECT_EQ(plain->transform().childCount(), 0);
}

}  // namespace
}  // namespace mox_test
