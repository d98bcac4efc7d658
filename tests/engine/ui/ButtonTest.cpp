/*
 * Presses a button through injected touches and checks where its face sits, how deep its slab is
 * and how many clicks it reports. A touch given to the driver takes effect when a frame is
 * stepped, so the tests touch, step and then read. The fixture's button moves its own rectangle,
 * while the last test gives a button a separate face because a layout owns the position of the
 * cell.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/UiHeadlessDriver.h"

namespace uitest {
namespace {

struct ButtonTest : UiFixture {
  UiHeadlessDriver driver{engine};
  // The order of these members matters: face and button are added to the object behind rt, and sub
  // listens to button.
  RectTransform& rt = Rect(Root(), {0, -300}, {400, 160}, "Next");
  RoundedRect& face = rt.gameObject().AddComponent<RoundedRect>();
  Button& button = rt.gameObject().AddComponent<Button>();
  int clicks = 0;
  Subscription sub = button.OnClick.Subscribe([this] { ++clicks; });

  // The slab's depth is also how far the face sinks: a press takes y from -300 to -310 and the
  // slab from 10 to 0.
  ButtonTest() { face.SetSlab(Color::FromHex(0x27A154), 10); }
};

// The driver's touches, like a finger's, reach the button in the next frame's input phase.
TEST_F(ButtonTest, PressSinksTheFaceOntoItsSlabAndATapClicks) {
  driver.PressOn(rt);
  driver.Step();
  EXPECT_TRUE(button.pressed());
  EXPECT_EQ(rt.anchoredPosition(), (Vec2{0, -310}));
  EXPECT_EQ(face.slabDepth(), 0);
  driver.ReleaseAt(driver.ScreenPointOf(rt));
  driver.Step();
  EXPECT_EQ(rt.anchoredPosition(), (Vec2{0, -300}));
  EXPECT_EQ(face.slabDepth(), 10);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReleasedElsewhereRisesWithoutClicking) {
  driver.PressOn(rt);
  driver.Step();
  driver.MoveTo({10, 10});
  driver.Step();
  driver.ReleaseAt({10, 10});
  driver.Step();
  EXPECT_FALSE(button.pressed());
  EXPECT_EQ(rt.anchoredPosition(), (Vec2{0, -300}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, NotInteractableNeitherSinksNorClicks) {
  button.SetInteractable(false);
  driver.TapOn(rt);
  EXPECT_EQ(rt.anchoredPosition(), (Vec2{0, -300}));
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, TwoFingersKeepItDownUntilBothLift) {
  driver.PressOn(rt, 1);
  // Both fingers are down before either lifts, so the first release must leave the button pressed
  // by the second.
  driver.PressOn(rt, 2);
  driver.ReleaseAt({10, 10}, 1);
  driver.Step();
  EXPECT_TRUE(button.pressed());
  EXPECT_EQ(rt.anchoredPosition(), (Vec2{0, -310}));
  driver.ReleaseAt({10, 10}, 2);
  driver.Step();
  EXPECT_EQ(rt.anchoredPosition(), (Vec2{0, -300}));
}

TEST_F(ButtonTest, FaceInsideALayoutStaysDownWhileHeld) {
  // The layout places the button's cell every frame; the face below it is left to the button.
  RectTransform& row = Rect(Root(), {0, 300}, {1000, 200}, "Row");
  row.gameObject().AddComponent<HorizontalLayoutGroup>();
  RectTransform& cell = BoxAt(row, {0, 0}, {300, 160}, "Cell");
  RectTransform& cellFace = Rect(cell, {0, 0}, {300, 160}, "Face");
  cellFace.gameObject().AddComponent<RoundedRect>().SetSlab(Color::Black(), 10);
  auto& cellButton = cell.gameObject().AddComponent<Button>();
  // With a face set, the press moves the face and leaves the cell where the layout puts it.
  cellButton.SetFace(&cellFace);
  driver.Step();
  // Read after a frame, once the layout has placed the cell.
  Vec2 cellAt = cell.anchoredPosition();
  driver.PressOn(cell);
  // The second frame lets the layout run again while the button is held; the face must still be 10
  // down.
  driver.StepFrames(2);
  EXPECT_EQ(cellFace.anchoredPosition(), (Vec2{0, -10}));
  EXPECT_EQ(cell.anchoredPosition(), cellAt);
  driver.ReleaseOn(cell);
  driver.Step();
  EXPECT_EQ(cellFace.anchoredPosition(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace uitest
