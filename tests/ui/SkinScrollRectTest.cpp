// The shop's page roll with four pages, dragged by a finger: where a release snaps to, and which
// page the dots mark.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "scene/ScreensFixture.h"
#include "scene/UiKit.h"
#include "ui/SkinScrollRect.h"
#include "ui/UIController.h"

using namespace quorvin::mox;
using engine::Color;
using engine::ui::RectTransform;
using scene::UiKit;

namespace {

std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// Four pages in a view one page wide leave three pages to scroll, 3000 units, so a page is a third
// of the normalized position.
constexpr float PAGE = 1000;
// The two must differ, because MarkedPage finds the current dot by its colour.
constexpr Color ACTIVE = Color::FromHex(0x8E6CFF), INACTIVE = Color::FromHex(0xF1E4D3);

// Four pages of 1000 units side by side in a 1000-unit view, over every screen.
struct FourPages {
  mox_test::ScreensScene game;
  ui::SkinScrollRect* roll = nullptr;

  // Builds the view, the pages and the dots first, and then adds the roll and hands it both. The
  // build scope lasts until the constructor ends.
  explicit FourPages(const std::string& name) : game(name) {
    engine::Scene::BuildScope build(game.engine().scene());
    engine::ui::Canvas& canvas = UiKit::ScreenCanvas(game.flow().transform(), "Pages", 900);
    RectTransform& view = UiKit::Rect(canvas.transform(), "View", {.size = {PAGE, PAGE}});
    view.gameObject().AddComponent<engine::ui::Image>().SetColor(Color::Clear());
    // Anchored to the view's left edge: 4000 wide with its centre at 2000, the content starts
    // flush with the view, and the first page fills it.
    RectTransform& content =
        UiKit::Rect(view, "Content", {.size = {4 * PAGE, PAGE}, .position = {2 * PAGE, 0}, .anchor = {0, 0.5f}});
    RectTransform& dots = UiKit::Rect(canvas.transform(), "Dots", {.size = {200, 40}, .position = {0, -600}});
    for (int i = 0; i < 4; ++i) {
      // Page centres fall at 500, 1500, 2500 and 3500 from the content's left edge, so the pages
      // touch without gaps.
      UiKit::Rect(content, "Page" + std::to_string(i),
                  {.size = {PAGE, PAGE}, .position = {(i + 0.5f) * PAGE, 0}, .anchor = {0, 0.5f}});
      UiKit::Rounded(UiKit::Rect(dots, "Dot" + std::to_string(i), {.size = {40, 40}}), INACTIVE, 20);
    }
    roll = &view.gameObject().AddComponent<ui::SkinScrollRect>();
    roll->SetContent(&content);
    roll->SetVertical(false);
    roll->m_PageIndicator = &dots;
    roll->m_ActivePageColor = ACTIVE;
    roll->m_InactivePageColor = INACTIVE;
  }
  // Returns -1 if no dot has the active colour. A second marked dot is reported as a test failure,
  // and the later index is returned.
  int MarkedPage() const {
    int marked = -1;
    for (int i = 0; i < 4; ++i)
      if (roll->m_PageIndicator->GetChild(i)->gameObject().GetComponent<engine::ui::Graphic>()->color() == ACTIVE) {
        EXPECT_EQ(marked, -1) << "one dot only";
        marked = i;
      }
    return marked;
  }
};

TEST(SkinScrollRectTest, AReleaseSnapsToTheNearestPageOrAFastFlingsPage) {
  struct Case {
    const char* what;
    int from;
    // Pulling to the left, a negative value, brings in the page with the higher index.
    float drag;  // units the finger moves right
    int frames, restFrames;
    int page;
  };
  // A slow release rounds to the nearest page: from page 2, a quarter page reaches 2.25 and falls
  // back to 2. A fast one turns the page all the same. From page 1, 0.6 of a page reaches 1.6,
  // which rounds to 2, and the speed must not carry it on to 3.
  const Case cases[] = {
      {"a quarter page towards index 3, slowly", 2, -PAGE / 4, 15, 30, 2},
      {"a quarter page towards index 3, fast", 2, -PAGE / 4, 2, 0, 3},
      {"a quarter page towards index 1, fast", 2, PAGE / 4, 2, 0, 1},
      {"past half a page, fast: rounding already turns the page", 1, -0.6f * PAGE, 3, 0, 2},
      {"past half a page, slowly", 1, -0.6f * PAGE, 20, 30, 2},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scene for each case, with a number in its name, so that no velocity or position
    // carries over.
    FourPages pages(TestName() + std::to_string(n++));
    ui::SkinScrollRect& roll = *pages.roll;
    ASSERT_EQ(roll.PageCount(), 4);
    ASSERT_FLOAT_EQ(roll.PageNormalizedStep(), 1.0f / 3);
    // Puts the roll on the starting page, for example 2 / 3 for page 2, and steps a frame before
    // the finger comes down.
    roll.SetHorizontalNormalizedPosition(static_cast<float>(c.from) / 3);
    pages.game.driver().Step();
    engine::Vec2 centre = pages.game.driver().ScreenPointOf(RectTransform::Ensure(roll.gameObject()));
    pages.game.Drag(centre, centre + engine::Vec2{c.drag, 0}, c.frames, c.restFrames);
    EXPECT_FALSE(roll.Dragging());
    // The margin lets the snap finish. After it the roll rests on the page with no speed left, so
    // it cannot drift off again.
    pages.game.driver().StepSeconds(ui::SkinScrollRect::SNAP_DURATION + 0.1f);
    EXPECT_NEAR(roll.horizontalNormalizedPosition(), static_cast<float>(c.page) / 3, 1e-3f);
    EXPECT_EQ(roll.velocity().x, 0);
    EXPECT_EQ(pages.MarkedPage(), c.page);
  }
}

TEST(SkinScrollRectTest, TheDotsMarkThePageOfTheNormalizedPosition) {
  FourPages pages(TestName());
  // The page is the position times three, rounded to the nearest whole and held within 0 to 3. So
  // 0.16 gives 0.48 and page 0, 0.17 gives 0.51 and page 1, 0.5 gives 1.5 and rounds up to page 2;
  // -0.2 and 1.3 end on the outer pages.
  const struct {
    float x;
    int page;
  } cases[] = {{-0.2f, 0}, {0, 0},     {0.16f, 0}, {0.17f, 1}, {0.49f, 1}, {0.5f, 2},
               {0.6f, 2},  {0.83f, 2}, {0.84f, 3}, {1, 3},     {1.3f, 3}};
  for (const auto& c : cases) EXPECT_EQ(pages.roll->GetPageFromNormalizedPosition(c.x), c.page) << c.x;

  // 0.7 x 3 = 2.1 would be page 2, yet the dots stay on page 0: setting the position from code
  // does not redraw them.
  pages.roll->SetHorizontalNormalizedPosition(0.7f);
  pages.game.driver().Step();
  EXPECT_EQ(pages.MarkedPage(), 0) << "only drags, snaps and the first page redraw the dots";
  pages.roll->SetOnFirstPage();
  EXPECT_NEAR(pages.roll->horizontalNormalizedPosition(), 0, 1e-5f);
  EXPECT_EQ(pages.MarkedPage(), 0);
}

}  // namespace
