/*
 * Builds small trees of rectangles with layout groups on them, runs a rebuild and compares where
 * the children end up with positions worked out by hand. The results are read through InParent,
 * which turns the engine's y-up coordinates into distances from the parent's top-left corner.
 * Tests rebuild a group directly, or a whole subtree through LayoutRebuilder; the last one leaves
 * it to an ordinary engine frame.
 */
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace uitest {
namespace {

using LayoutTest = UiFixture;

// Rectangle of a child in its parent's space, origin at the parent's top-left corner, y down:
// {left, top, width, height}, the way a designer reads a layout.
engine::Rect InParent(const RectTransform& child) {
  // The child has to sit below another RectTransform, whose rectangle gives the origin.
  auto* parent = RectTransform::Of(child.parent());
  engine::Rect p = parent->rect();
  // rect() is relative to the child's pivot and the local position places that pivot in the
  // parent, so the sum is the lower left corner. The child's own scale is not applied.
  Vec2 lo = child.localPosition().xy() + child.rect().Min();
  // The distance down is the parent's top edge minus the child's: with a parent from -500 to 500
  // and a child whose top is at 400, the result is 100.
  return {lo.x - p.x, (p.y + p.height) - (lo.y + child.rect().height), child.rect().width, child.rect().height};
}

struct PaddingCase {
  // In the order left, right, top, bottom.
  Padding padding;
  std::vector<engine::Rect> expected;
};

TEST_F(LayoutTest, HorizontalGroupPlacesColumnsInsideItsPadding) {
  // The hint panel: two gauge columns that share the width, or one column pushed off-centre.
  const PaddingCase cases[] = {
      {{23, 23, 100, 140}, {{23, 100, 477, 760}, {530, 100, 477, 760}}},
      {{100, 140, 100, 140}, {{100, 100, 790, 760}}},
  };
  // With two columns, 1030 - 23 - 23 - 30 leaves 954, or 477 each, and the second starts at 23 +
  // 477 + 30 = 530. A single column gets 1030 - 100 - 140 = 790, as spacing counts only between
  // children. The height is 1000 - 100 - 140 = 760 in both cases.
  for (const PaddingCase& c : cases) {
    SCOPED_TRACE(c.expected.size());
    // Each case gets its own panel, so the columns of the case before take no share of the width.
    RectTransform& panel = Rect(Root(), {0, 0}, {1030, 1000}, "Panel");
    auto& row = panel.gameObject().AddComponent<HorizontalLayoutGroup>();
    row.SetPadding(c.padding);
    row.SetSpacing(30);
    row.SetControlChildSize(Axis::Horizontal, true);
    row.SetControlChildSize(Axis::Vertical, true);
    std::vector<RectTransform*> columns;
    for (std::size_t i = 0; i < c.expected.size(); ++i) columns.push_back(&Rect(panel, {0, 0}, {10, 10}, "Column"));
    row.Rebuild();
    for (std::size_t i = 0; i < columns.size(); ++i) ExpectRectNear(InParent(*columns[i]), c.expected[i], 1e-3f);
  }
}

TEST_F(LayoutTest, HorizontalGroupAlignsFixedSizeChildrenAndSkipsInactiveOnes) {
  RectTransform& row = Rect(Root(), {0, 0}, {1000, 300});
  auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  group.SetChildForceExpand(Axis::Horizontal, false);
  group.SetChildForceExpand(Axis::Vertical, false);
  group.SetChildAlignment(Alignment::MiddleCenter);
  group.SetSpacing(20);
  RectTransform& a = Rect(row, {0, 0}, {200, 100});
  RectTransform& hidden = Rect(row, {0, 0}, {200, 100});
  RectTransform& b = Rect(row, {0, 0}, {300, 200});
  // If it were counted, it would add 200 + 20 to the row, which would then start at 130 instead of
  // 240.
  hidden.gameObject().SetActive(false);
  group.Rebuild();
  // 520 units of children centred in 1000: starting at 240.
  ExpectRectNear(InParent(a), {240, 100, 200, 100}, 1e-3f);
  // 240 + 200 + 20 = 460 across, and (300 - 200) / 2 = 50 down.
  ExpectRectNear(InParent(b), {460, 50, 300, 200}, 1e-3f);
}

TEST_F(LayoutTest, ChildScaleMakesRoomAsAChildGrows) {
  RectTransform& row = Rect(Root(), {0, 0}, {1000, 300});
  auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  group.SetChildForceExpand(Axis::Horizontal, false);
  // With this on, a child takes up its width times its scale: at scale 0 the second child starts
  // at 0, at 0.5 it starts at 100. Otherwise it would be at 200 both times.
  group.SetUseChildScale(Axis::Horizontal, true);
  RectTransform& a = Rect(row, {0, 0}, {200, 100});
  RectTransform& b = Rect(row, {0, 0}, {200, 100});
  a.SetLocalScale({0, 0, 0});
  group.Rebuild();
  EXPECT_NEAR(InParent(b).x, 0, 1e-3f);
  a.SetLocalScale({0.5f, 0.5f, 0.5f});
  group.Rebuild();
  EXPECT_NEAR(InParent(b).x, 100, 1e-3f);
}

TEST_F(LayoutTest, VerticalGroupSharesSpareRoomByFlexibleWeight) {
  RectTransform& column = Rect(Root(), {0, 0}, {400, 1000});
  auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
  group.SetControlChildSize(Axis::Horizontal, true);
  group.SetControlChildSize(Axis::Vertical, true);
  // Off, so that the spare height goes by the flexible weights alone.
  group.SetChildForceExpand(Axis::Vertical, false);
  group.SetPadding({10, 10, 50, 50});
  RectTransform& header = Rect(column, {0, 0}, {0, 0});
  header.gameObject().AddComponent<LayoutElement>().SetPreferred(Axis::Vertical, 100);
  RectTransform& body = Rect(column, {0, 0}, {0, 0});
  auto& bodyElement = body.gameObject().AddComponent<LayoutElement>();
  bodyElement.SetPreferred(Axis::Vertical, 200);
  bodyElement.SetFlexible(Axis::Vertical, 1);
  // Must neither be resized nor take any of the height the other two share.
  RectTransform& ignored = Rect(column, {0, 0}, {77, 77});
  ignored.gameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
  group.Rebuild();
  ExpectRectNear(InParent(header), {10, 50, 380, 100}, 1e-3f);
  // Padding leaves 380 by 900. The preferred heights use 100 + 200 of the 900, and the spare 600
  // goes to the body, the one with a flexible weight: 800, starting at 50 + 100.
  ExpectRectNear(InParent(body), {10, 150, 380, 800}, 1e-3f);
  EXPECT_EQ(ignored.size(), (Vec2{77, 77}));
}

TEST_F(LayoutTest, NestedGroupsAndAFitterSizeTheContent) {
  // A page roll's content: a row of pages, each a column of fixed rows; the fitter sizes the row.
  RectTransform& content = Rect(Root(), {0, 0}, {0, 0});
  auto& row = content.gameObject().AddComponent<HorizontalLayoutGroup>();
  row.SetSpacing(10);
  row.SetControlChildSize(Axis::Horizontal, true);
  row.SetControlChildSize(Axis::Vertical, true);
  auto& fitter = content.gameObject().AddComponent<ContentSizeFitter>();
  fitter.SetFit(Axis::Horizontal, FitMode::PreferredSize);
  fitter.SetFit(Axis::Vertical, FitMode::PreferredSize);
  for (int page = 0; page < 3; ++page) {
    RectTransform& column = Rect(content, {0, 0}, {0, 0});
    auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    group.SetChildForceExpand(Axis::Vertical, false);
    group.SetPadding({5, 5, 5, 5});
    // The column does not control the size of its children, so their own 100 x 40 is what it
    // measures.
    for (int i = 0; i < 2; ++i) Rect(column, {0, 0}, {100, 40});
  }
  // The content starts at 0 x 0. This one call has to carry the sizes up from the rows through the
  // pages to the fitter, and then place the pages in the new size.
  LayoutRebuilder::Rebuild(content);
  // A page is 5 + 100 + 5 = 110 wide and 5 + 40 + 40 + 5 = 90 high.
  EXPECT_EQ(content.size(), (Vec2{3 * 110 + 2 * 10, 90}));
  // Two pages and two gaps come before the third: 2 * (110 + 10) = 240.
  ExpectRectNear(InParent(*RectTransform::Of(content.GetChild(2))), {240, 0, 110, 90}, 1e-3f);
}

TEST_F(LayoutTest, GridFillsRowsOfFixedColumns) {
  RectTransform& grid = Rect(Root(), {0, 0}, {1000, 1000});
  auto& group = grid.gameObject().AddComponent<GridLayoutGroup>();
  group.SetCellSize({300, 200});
  group.SetSpacing({20, 10});
  group.SetConstraint(GridConstraint::FixedColumnCount, 3);
  group.SetChildAlignment(Alignment::UpperCenter);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(&Rect(grid, {0, 0}, {1, 1}));
  group.Rebuild();
  // Three columns of 300 with 20 between: 940 wide, centred: starting at 30.
  ExpectRectNear(InParent(*cells[0]), {30, 0, 300, 200}, 1e-3f);
  // Index 4 is the second cell of the second row: 30 + 300 + 20 across, 200 + 10 down.
  ExpectRectNear(InParent(*cells[4]), {350, 210, 300, 200}, 1e-3f);
  // The seventh cell is alone in its row and still starts at the left edge of the block; it is not
  // centred by itself.
  ExpectRectNear(InParent(*cells[6]), {30, 420, 300, 200}, 1e-3f);
  // Seven cells in threes make three rows: 3 * 200 + 2 * 10.
  EXPECT_EQ(group.LayoutSizesAlong(Axis::Vertical).preferred, 620);
}

TEST_F(LayoutTest, FramesLayOutWithoutAnExplicitRebuild) {
  RectTransform& row = Rect(Root(), {0, 0}, {1000, 300});
  row.gameObject().AddComponent<HorizontalLayoutGroup>().SetChildForceExpand(Axis::Horizontal, false);
  Rect(row, {0, 0}, {200, 100});
  RectTransform& b = Rect(row, {0, 0}, {200, 100});
  // No group is rebuilt by hand here, so the second child can reach 200 only if the frame runs the
  // layout.
  engine.Step(1.0f / 60);
  EXPECT_NEAR(InParent(b).x, 200, 1e-3f);
}

}  // namespace
}  // namespace uitest
