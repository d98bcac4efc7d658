#include "UiFixture.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

// A horizontal page roll: a 1080-wide view over four pages, 1 screen pixel per UI unit.
struct ScrollRectTest : UiFixture {
  HeadlessDriver driver{engine};
  RectTransform& view = BoxAt(Root(), {0, 0}, {1080, 800}, "View");
  RectTransform& content = Rect(view, {0, 0}, {4320, 800}, "Content");
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();

  ScrollRectTest() {
    view.gameObject().AddComponent<Mask>();
    content.SetAnchors({0, 0.5f}, {0, 0.5f});
    content.SetPivot({0, 0.5f});
    content.SetAnchoredPosition({0, 0});  // its left edge on the view's left edge
    scroll.SetContent(&content);
    scroll.SetVertical(false);
  }
  // Drags by `dx` pixels over `frames` frames, then lifts the finger.
  void Swipe(float dx, int frames) {
    Vec2 p{540, 960};
    ui.InjectPointer(0, PointerPhase::Down, p);
    driver.Step();
    for (int i = 1; i <= frames; ++i) {
      ui.InjectPointer(0, PointerPhase::Move, p + Vec2{dx * static_cast<float>(i) / static_cast<float>(frames), 0});
      driver.Step();
    }
    ui.InjectPointer(0, PointerPhase::Up, p + Vec2{dx, 0});
  }
  bool Settled() const { return scroll.velocity() == Vec2{} && !scroll.dragging(); }
};

TEST_F(ScrollRectTest, SlowDragMovesContentByTheFingersTravel) {
  scroll.SetInertia(false);
  Swipe(-540, 30);
  // 540 of the 3240 hidden units: a sixth of the way.
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 540.0f / 3240.0f, 1e-3f);
  driver.StepFrames(30);
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 540.0f / 3240.0f, 1e-3f);
}

TEST_F(ScrollRectTest, FlingCoastsOnAndComesToRest) {
  Swipe(-300, 6);  // fast: 300 pixels in a tenth of a second
  float atRelease = scroll.horizontalNormalizedPosition();
  EXPECT_LT(scroll.velocity().x, -1000);
  ASSERT_TRUE(driver.StepUntil([&] { return Settled(); }, 600));
  float rest = scroll.horizontalNormalizedPosition();
  EXPECT_GT(rest, atRelease + 0.2f);
  EXPECT_LE(rest, 1.0f + 1e-4f);
}

TEST_F(ScrollRectTest, ElasticViewSpringsBackToTheEdge) {
  Swipe(-6000, 6);  // far past the last page
  ASSERT_TRUE(driver.StepUntil([&] { return Settled() && std::fabs(scroll.horizontalNormalizedPosition() - 1) < 1e-3f; }, 600));
  driver.StepFrames(10);
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(ScrollRectTest, ClampedViewStopsAtTheEdge) {
  scroll.SetMovementType(MovementType::Clamped);
  Swipe(400, 6);  // towards before the first page
  driver.StepFrames(60);
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0, 1e-4f);
  EXPECT_NEAR(content.anchoredPosition().x, 0, 1e-3f);
}

TEST_F(ScrollRectTest, NormalizedPositionPlacesContentAndStopsInertia) {
  scroll.SetVelocity({-2000, 0});
  scroll.SetHorizontalNormalizedPosition(2.0f / 3.0f);
  EXPECT_EQ(scroll.velocity().x, 0);
  EXPECT_NEAR(content.anchoredPosition().x, -2160, 1e-2f);
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 2.0f / 3.0f, 1e-5f);
}

TEST_F(ScrollRectTest, PressStopsCoasting) {
  Swipe(-300, 6);
  driver.StepFrames(2);
  ASSERT_NE(scroll.velocity().x, 0);
  ui.InjectPointer(1, PointerPhase::Down, {540, 960});
  EXPECT_EQ(scroll.velocity().x, 0);
}

// A subclass extends the drag handling, as a paged roll does to snap.
class CountingScroll final : public ScrollRect {
 public:
  void OnEndDrag(PointerEventData& data) override {
    ScrollRect::OnEndDrag(data);
    releasedVelocity = velocity().x;
    SetVelocity({});
  }
  float releasedVelocity = 0;
};

TEST_F(ScrollRectTest, SubclassSeesTheReleaseVelocityAndCanCancelIt) {
  scroll.SetEnabled(false);
  auto& paged = view.gameObject().AddComponent<CountingScroll>();
  paged.SetContent(&content);
  paged.SetVertical(false);
  scroll.SetContent(nullptr);
  Swipe(-300, 6);
  EXPECT_LT(paged.releasedVelocity, -1000);
  float atRelease = paged.horizontalNormalizedPosition();
  driver.StepFrames(30);
  EXPECT_NEAR(paged.horizontalNormalizedPosition(), atRelease, 1e-4f);
}

}  // namespace
}  // namespace uitest
