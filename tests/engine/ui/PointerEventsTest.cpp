/*
 * Sends pointer events into the UI and checks which objects get them and in what order. Recorder
 * and Dragger write to one log owned by the fixture, so the order between different objects can be
 * compared as well. Down, Move, Up and Tap inject touches at screen positions, and the tests read
 * the log straight afterwards without stepping a frame. The cases cover how a touch finds its
 * element, who keeps it while the finger moves, and what canvas groups, canvases, raycasters and
 * masks let through.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHandlers.h"

namespace uitest {
namespace {

// Logs every pointer event it gets as "<object>:<event>".
class Recorder final : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  explicit Recorder(std::vector<std::string>& log) : m_Log(log) {}
  void OnPointerDown(PointerEventData&) override { m_Log.push_back(name() + ":down"); }
  void OnPointerUp(PointerEventData&) override { m_Log.push_back(name() + ":up"); }
  void OnPointerClick(PointerEventData&) override { m_Log.push_back(name() + ":click"); }

 private:
  // A reference to the fixture's log, shared by all recorders of a test.
  std::vector<std::string>& m_Log;
};

// Logs the start and end of a drag but only sums the horizontal travel in between, so the log does
// not depend on the number of moves.
class Dragger final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  explicit Dragger(std::vector<std::string>& log) : m_Log(log) {}
  void OnBeginDrag(PointerEventData&) override { m_Log.push_back(name() + ":begin"); }
  void OnDrag(PointerEventData& d) override { travelled += d.delta.x; }
  void OnEndDrag(PointerEventData&) override { m_Log.push_back(name() + ":end"); }
  float travelled = 0;

 private:
  std::vector<std::string>& m_Log;
};

struct PointerEventsTest : UiFixture {
  std::vector<std::string> log;

  // The box is what a touch hits, and the Recorder on the same object is what reacts. Elements
  // made later lie in front of earlier ones with the same parent.
  RectTransform& Button(Transform& parent, Vec2 position, std::string name) {
    RectTransform& rt = BoxAt(parent, position, {200, 200}, std::move(name));
    rt.gameObject().AddComponent<Recorder>(log);
    return rt;
  }
  void Down(int id, Vec2 p) { ui.InjectPointer(id, PointerPhase::Down, p); }
  void Move(int id, Vec2 p) { ui.InjectPointer(id, PointerPhase::Move, p); }
  void Up(int id, Vec2 p) { ui.InjectPointer(id, PointerPhase::Up, p); }
  // Always uses finger 0, so it must not overlap with another press of that finger.
  void Tap(const RectTransform& rt) {
    Down(0, ScreenCenter(rt));
    Up(0, ScreenCenter(rt));
  }
  using Log = std::vector<std::string>;
};

TEST_F(PointerEventsTest, TapOnAButtonIsDownUpClick) {
  RectTransform& a = Button(Root(), {0, 0}, "A");
  Tap(a);
  EXPECT_EQ(log, (Log{"A:down", "A:up", "A:click"}));
}

TEST_F(PointerEventsTest, ReleaseOffThePressedElementGoesToItWithoutClick) {
  RectTransform& a = Button(Root(), {-300, 0}, "A");
  RectTransform& b = Button(Root(), {300, 0}, "B");
  Down(0, ScreenCenter(a));
  Move(0, ScreenCenter(b));  // no drag handler anywhere: the press stays with A
  Up(0, ScreenCenter(b));
  EXPECT_EQ(log, (Log{"A:down", "A:up"}));
  // A lifted finger must be forgotten even when it ends without a click.
  EXPECT_EQ(ui.events().ActivePointerCount(), 0);
}

TEST_F(PointerEventsTest, LeavingAndComingBackStillClicks) {
  RectTransform& a = Button(Root(), {0, 0}, "A");
  Down(0, ScreenCenter(a));
  // Far off the button. What decides the click is where the finger lifts, not the way it took.
  Move(0, {5, 5});
  Up(0, ScreenCenter(a));
  EXPECT_EQ(log, (Log{"A:down", "A:up", "A:click"}));
}

TEST_F(PointerEventsTest, TwoFingersHoldTwoButtonsIndependently) {
  RectTransform& a = Button(Root(), {-300, 0}, "A");
  RectTransform& b = Button(Root(), {300, 0}, "B");
  Down(1, ScreenCenter(a));
  Down(2, ScreenCenter(b));
  // Each finger keeps its own pressed element; the second press must not replace the first.
  EXPECT_EQ(ui.events().PressedBy(1), &a.gameObject());
  EXPECT_EQ(ui.events().PressedBy(2), &b.gameObject());
  Up(1, ScreenCenter(b));  // finger 1 lifted over B: A is released, nobody clicks
  Up(2, ScreenCenter(b));
  EXPECT_EQ(log, (Log{"A:down", "B:down", "A:up", "B:up", "B:click"}));
}

TEST_F(PointerEventsTest, EventsBubbleToTheNearestHandlerAbove) {
  RectTransform& a = Button(Root(), {0, 0}, "A");
  RectTransform& icon = BoxAt(a, {0, 0}, {50, 50}, "Icon");
  // The icon takes the touch but has no handler, so its parent gets all three events, the click
  // included.
  Tap(icon);
  EXPECT_EQ(log, (Log{"A:down", "A:up", "A:click"}));
}

TEST_F(PointerEventsTest, FrontMostGraphicTakesTheTouchAndNonTargetsLetItThrough) {
  RectTransform& back = Button(Root(), {0, 0}, "Back");
  RectTransform& front = Button(Root(), {50, 0}, "Front");
  Tap(back);  // the centre of Back lies under Front too
  RectTransform& overlay = BoxAt(Root(), {0, 0}, {1000, 1000}, "Overlay");
  // The overlay is in front of both buttons and would swallow the next tap if it were a target.
  overlay.gameObject().GetComponent<Box>()->SetRaycastTarget(false);
  Tap(front);
  // Front covers x from -50 to 150 and so the centre of Back at 0, which is why both taps are
  // logged by Front.
  EXPECT_EQ(log, (Log{"Front:down", "Front:up", "Front:click", "Front:down", "Front:up", "Front:click"}));
}

TEST_F(PointerEventsTest, DragThresholdHandsThePointerToTheDragHandler) {
  RectTransform& list = BoxAt(Root(), {0, 0}, {800, 800}, "List");
  auto& dragger = list.gameObject().AddComponent<Dragger>(log);
  RectTransform& item = Button(list, {0, 0}, "Item");
  Vec2 c = ScreenCenter(item);
  // The item handles the press and the list, its parent, handles drags, so one touch concerns two
  // objects.
  Down(0, c);
  Move(0, c + Vec2{5, 0});  // under the threshold: still a press
  EXPECT_EQ(log, (Log{"Item:down"}));
  Move(0, c + Vec2{40, 0});
  Move(0, c + Vec2{60, 0});
  Up(0, c + Vec2{60, 0});
  // The item gets its up when the drag begins, before the finger lifts, and no click follows. The
  // real release then only ends the drag.
  EXPECT_EQ(log, (Log{"Item:down", "List:begin", "Item:up", "List:end"}));
  // 35 from the move between 5 and 40, and 20 from the next; the first 5 are left out.
  EXPECT_FLOAT_EQ(dragger.travelled, 55);  // drags report from the move that crossed the threshold
}

TEST_F(PointerEventsTest, CanvasGroupsGateTouches) {
  // Made first, so it lies below the panel and shows whether a touch passes through.
  Button(Root(), {0, 0}, "Under");
  RectTransform& panel = Rect(Root(), {0, 0}, {600, 600}, "Panel");
  auto& group = panel.gameObject().AddComponent<CanvasGroup>();
  RectTransform& over = Button(panel, {0, 0}, "Over");

  group.SetBlocksRaycasts(false);  // touches fall through to what lies below
  Tap(over);
  EXPECT_EQ(log, (Log{"Under:down", "Under:up", "Under:click"}));

  log.clear();
  group.SetBlocksRaycasts(true);
  group.SetInteractable(false);  // still catches the touch, but nothing below it reacts
  Tap(over);
  // Under stays silent too: a group that is locked but blocks raycasts stops the touch instead of
  // passing it on.
  EXPECT_TRUE(log.empty());
}

TEST_F(PointerEventsTest, GroupIgnoringItsParentsStaysTouchable) {
  RectTransform& screen = Rect(Root(), {0, 0}, {1080, 1920}, "Screen");
  auto& mainGroup = screen.gameObject().AddComponent<CanvasGroup>();
  RectTransform& other = Button(screen, {-300, 0}, "Other");
  RectTransform& exclusive = Button(screen, {300, 0}, "Exclusive");
  auto& own = exclusive.gameObject().AddComponent<CanvasGroup>();
  mainGroup.SetBlocksRaycasts(false);
  mainGroup.SetInteractable(false);
  // Both buttons are below the switched-off main group. This flag frees the second one from it, so
  // the first tap is lost and the second works.
  own.SetIgnoreParentGroups(true);
  Tap(other);
  Tap(exclusive);
  EXPECT_EQ(log, (Log{"Exclusive:down", "Exclusive:up", "Exclusive:click"}));
}

TEST_F(PointerEventsTest, ReleaseReachesThePressedElementAfterItsGroupIsLocked) {
  RectTransform& a = Button(Root(), {0, 0}, "A");
  auto& group = a.gameObject().AddComponent<CanvasGroup>();
  Down(0, ScreenCenter(a));
  group.SetInteractable(false);  // an input lock taken while the finger is down
  Up(0, ScreenCenter(a));
  // The up still arrives, so that a pressed element is not left down, but the lock holds back the
  // click.
  EXPECT_EQ(log, (Log{"A:down", "A:up"}));
}

TEST_F(PointerEventsTest, ADisabledRaycasterLetsTouchesReachTheCanvasBelow) {
  RectTransform& below = Button(Root(), {0, 0}, "Below");
  // Its sorting order of 5 puts this canvas in front of the root one, so Above hides Below until
  // touches are switched off.
  Canvas& top = MakeCanvas("Top", 5);
  RectTransform& above = Button(top.transform(), {0, 0}, "Above");
  Tap(above);
  top.gameObject().GetComponent<GraphicRaycaster>()->SetEnabled(false);
  Tap(below);
  top.SetEnabled(false);  // a hidden canvas takes no touches either
  // Switched on again so that the disabled canvas alone is what keeps Above from the touch.
  top.gameObject().GetComponent<GraphicRaycaster>()->SetEnabled(true);
  Tap(below);
  EXPECT_EQ(log, (Log{"Above:down", "Above:up", "Above:click", "Below:down", "Below:up", "Below:click", "Below:down",
                      "Below:up", "Below:click"}));
}

TEST_F(PointerEventsTest, NestedCanvasGatesOnlyItsOwnSubtree) {
  // Two screens on one root canvas: hiding one, or switching off its raycaster, leaves the other alone.
  Button(Root(), {0, 0}, "Below");
  RectTransform& screen = Rect(Root(), {0, 0}, {1080, 1920}, "Screen");
  Canvas& nested = screen.gameObject().AddComponent<Canvas>();
  auto& raycaster = screen.gameObject().AddComponent<GraphicRaycaster>();
  RectTransform& onScreen = Button(screen, {0, 0}, "OnScreen");
  // Brings the new nested canvas up to date before its state and size are read.
  ui.Refresh();
  EXPECT_FALSE(nested.isRootCanvas());
  EXPECT_EQ(screen.size(), (Vec2{1080, 1920}));  // laid out by its anchors, not fitted to the view
  Tap(onScreen);
  raycaster.SetEnabled(false);  // visible, ignores touches
  Tap(onScreen);
  // Restored first, so that the last tap tests the hidden canvas and not the raycaster again.
  raycaster.SetEnabled(true);
  nested.SetEnabled(false);  // hidden
  Tap(onScreen);
  EXPECT_EQ(log, (Log{"OnScreen:down", "OnScreen:up", "OnScreen:click", "Below:down", "Below:up", "Below:click",
                      "Below:down", "Below:up", "Below:click"}));
}

TEST_F(PointerEventsTest, MaskedChildIsNotTouchableOutsideTheMask) {
  RectTransform& viewport = Rect(Root(), {0, 0}, {200, 200}, "Viewport");
  viewport.gameObject().AddComponent<Mask>();
  RectTransform& child = Button(viewport, {0, 0}, "Child");
  // The child now reaches 300 to either side of the centre, the mask only 100.
  child.SetSizeDelta({600, 200});
  Down(0, ScreenCenter(child) + Vec2{250, 0});  // on the child, outside the mask
  Up(0, ScreenCenter(child) + Vec2{250, 0});
  Tap(child);
  EXPECT_EQ(log, (Log{"Child:down", "Child:up", "Child:click"}));
}

// A click from code (the back key) reaches an element only where a tap at its centre would.
TEST_F(PointerEventsTest, AClickFromCodeReachesOnlyWhatATapWould) {
  struct Case {
    const char* what;
    // Changes one thing in an otherwise identical scene, just before the click.
    std::function<void(RectTransform& button, CanvasGroup& group, RectTransform& cover)> set;
    bool clicked;
  };
  const std::vector<Case> cases{
      {"in view", [](RectTransform&, CanvasGroup&, RectTransform&) {}, true},
      {"its child's graphic is hit", [](RectTransform& b, CanvasGroup&, RectTransform&) {
         // With the button's own box out of the way the hit falls on the label inside it, which
         // still counts as the button.
         b.gameObject().GetComponent<Box>()->SetRaycastTarget(false);
       }, true},
      {"covered", [](RectTransform&, CanvasGroup&, RectTransform& c) { c.gameObject().SetActive(true); }, false},
      {"locked", [](RectTransform&, CanvasGroup& g, RectTransform&) { g.SetInteractable(false); }, false},
      {"scaled away", [](RectTransform& b, CanvasGroup&, RectTransform&) { b.SetLocalScale({0, 0, 0}); }, false},
      {"hidden", [](RectTransform& b, CanvasGroup&, RectTransform&) { b.gameObject().SetActive(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform& screen = Rect(Root(), {0, 0}, {1080, 1920}, "Screen");
    auto& group = screen.gameObject().AddComponent<CanvasGroup>();
    RectTransform& button = Button(screen, {0, 0}, "B");
    BoxAt(button, {0, 0}, {100, 100}, "Label");
    RectTransform& cover = BoxAt(Root(), {0, 0}, {400, 400}, "Cover");
    // Off from the start; the covered case is the one that switches it on.
    cover.gameObject().SetActive(false);
    c.set(button, group, cover);
    log.clear();
    EXPECT_EQ(ui.events().Click(button.gameObject()), c.clicked);
    // A click from code comes alone, without the down and up of a real tap, and a refused one
    // leaves no trace.
    EXPECT_EQ(log, c.clicked ? Log{"B:click"} : Log{});
    screen.gameObject().SetActive(false);  // out of the next case's way
    cover.gameObject().SetActive(false);
  }
}

TEST_F(PointerEventsTest, AThrowingHandlerIsLoggedAndTheOthersRun) {
  // Sits on the same object as the Recorder, so both are due the same down event.
  struct Thrower final : Component, IPointerDownHandler {
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
  };
  RectTransform& a = Button(Root(), {0, 0}, "A");
  a.gameObject().AddComponent<Thrower>();
  // Written out in full because Log alone means the fixture's vector type in here.
  engine::Log::SetEchoToStderr(false);
  int exceptions = 0;
  auto sub = engine::Log::MessageReceived().Subscribe([&](const LogMessage& m) { exceptions += m.type == LogType::Exception; });
  Tap(a);
  engine::Log::SetEchoToStderr(true);
  // One exception is logged for the one down event. The Recorder's down is not lost to it, and the
  // up and click of the same tap follow as usual.
  EXPECT_EQ(exceptions, 1);
  EXPECT_EQ(log, (Log{"A:down", "A:up", "A:click"}));
}

}  // namespace
}  // namespace uitest
