// The screens' slides: in from just past a side of the screen, out past it and back home.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "ui/ScreenSlide.h"

using quorvin::mox::ui::ScreenSlide;
using quorvin::mox::ui::SlideSide;
using namespace engine;
using engine::ui::RectTransform;

namespace {

// A bare engine with the UI and tween systems, without the game's screens. The engine is declared
// first because the subsystems and the driver are made from it.
struct ScreenSlideTest : ::testing::Test {
  Engine engine{{::testing::TempDir() + "/mox-slides"}};
  engine::ui::UiSystem& ui = engine.AddSubsystem<engine::ui::UiSystem>();
  TweenManager& tweens = engine.AddSubsystem<TweenManager>();  // slides are tweens
  HeadlessDriver driver{engine};
  RectTransform* panel = nullptr;

  ScreenSlideTest() {
    // Half of this size, 540 and 960, is the distance from the centre to the edges used in the
    // expected start positions.
    Screen::SetSize(1080, 1920);
    RectTransform& root = RectTransform::Create("Canvas");
    root.gameObject().AddComponent<engine::ui::Canvas>();
    panel = &RectTransform::Create("Panel", &root);
    // Half the panel, 100 by 50, is added to the edge to get just outside: on the left, -540 - 100
    // = -640.
    panel->SetSizeDelta({200, 100});
    panel->SetAnchoredPosition({100, -300});
    ui.Refresh();
  }
};

TEST_F(ScreenSlideTest, SlidesInFromJustPastTheSideToWhereItRests) {
  struct Case {
    SlideSide side;
    Vec2 start;  // anchored position just outside the screen
  };
  // A slide moves along one axis: left and right keep y at -300, up and down keep x at 100.
  for (Case c : {Case{SlideSide::Left, {-540 - 100, -300}}, Case{SlideSide::Right, {540 + 100, -300}},
                 Case{SlideSide::Up, {100, 960 + 50}}, Case{SlideSide::Down, {100, -960 - 50}}}) {
    // Switched off so that SlideIn has to switch it on. The panel's position at this moment is
    // where the slide must end, so each round relies on the previous one having come back exactly.
    panel->gameObject().SetActive(false);
    ScreenSlide::SlideIn(*panel, c.side, 0.3f);
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_NEAR(panel->anchoredPosition().x, c.start.x, 0.01f) << static_cast<int>(c.side);
    EXPECT_NEAR(panel->anchoredPosition().y, c.start.y, 0.01f) << static_cast<int>(c.side);
    driver.StepSeconds(0.35f);
    EXPECT_EQ(panel->anchoredPosition(), (Vec2{100, -300})) << static_cast<int>(c.side);
  }
}

TEST_F(ScreenSlideTest, SlidesOutThenGoesBackHomeSwitchedOff) {
  ScreenSlide::SlideOut(*panel, SlideSide::Left, 0.3f);
  // Two thirds through, the panel is moving left and still on. It goes off and back home together
  // once the 0.3 s are over, ready for a later slide in.
  driver.StepSeconds(0.2f);
  EXPECT_LT(panel->anchoredPosition().x, 100);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  driver.StepSeconds(0.15f);
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->anchoredPosition(), (Vec2{100, -300}));
}

}  // namespace
