#include "UiFixture.h"
#include "engine/render/Camera.h"

namespace uitest {
namespace {

using RectTransformTest = UiFixture;

struct ScreenCase {
  int width, height;
  Vec2 canvasSize;  // UI units the canvas spans on that screen
};

// Portrait reference, a tall phone and a tablet: the reference stays whole, the canvas grows along the longer side.
const ScreenCase kScreens[] = {
    {1080, 1920, {1080, 1920}},
    {1080, 2340, {1080, 2340}},
    {1536, 2048, {1440, 1920}},
};

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceRectanglesOnEveryScreenShape) {
  // A banner stretched along the top, a button in the bottom-right corner, a panel in the middle.
  RectTransform& banner = Rect(Root(), {0, -50}, {0, 200}, "Banner");
  banner.SetAnchors({0, 1}, {1, 1});
  banner.SetPivot({0.5f, 1});
  RectTransform& button = Rect(Root(), {-40, 60}, {300, 120}, "Button");
  button.SetAnchors({1, 0}, {1, 0});
  button.SetPivot({1, 0});
  RectTransform& panel = Rect(Root(), {0, 100}, {800, 600}, "Panel");

  for (const ScreenCase& s : kScreens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    Screen::SetSize(s.width, s.height);
    ui.Refresh();
    EXPECT_NEAR(canvas->rectTransform().size().x, s.canvasSize.x, 1e-3f);
    EXPECT_NEAR(canvas->rectTransform().size().y, s.canvasSize.y, 1e-3f);
    float f = static_cast<float>(s.width) / s.canvasSize.x;  // pixels per UI unit
    float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    ExpectRectNear(ScreenRect(banner), {0, 50 * f, w, 200 * f});
    ExpectRectNear(ScreenRect(button), {w - 340 * f, h - 180 * f, 300 * f, 120 * f});
    ExpectRectNear(ScreenRect(panel), {w / 2 - 400 * f, h / 2 - 400 * f, 800 * f, 600 * f});
  }
}

TEST_F(RectTransformTest, MatchWidthScalesByWidthAlone) {
  canvas->SetScaleMode(ScaleMode::MatchWidthOrHeight);
  canvas->SetMatchWidthOrHeight(0);
  Screen::SetSize(1536, 2048);
  ui.Refresh();
  EXPECT_NEAR(canvas->rectTransform().size().x, 1080, 1e-2f);
  EXPECT_NEAR(canvas->rectTransform().size().y, 1440, 1e-2f);
  EXPECT_NEAR(canvas->scaleFactor(), 1536.0f / 1080.0f, 1e-5f);
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsSize) {
  RectTransform& parent = Rect(Root(), {0, 0}, {400, 300});
  RectTransform& child = Rect(parent, {0, 0}, {0, 0});
  child.SetAnchors({0, 0}, {1, 1});
  child.SetOffsetMin({10, 20});
  child.SetOffsetMax({-30, -40});
  EXPECT_EQ(child.rect(), (engine::Rect{-180, -120, 360, 240}));
  EXPECT_EQ(child.localPosition().xy(), (Vec2{-10, -10}));

  parent.SetSizeDelta({600, 300});
  EXPECT_EQ(child.size(), (Vec2{560, 240}));
  EXPECT_EQ(child.offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(child.offsetMax(), (Vec2{-30, -40}));
}

TEST_F(RectTransformTest, SizingHelpersKeepOrSetAnchors) {
  RectTransform& parent = Rect(Root(), {0, 0}, {400, 300});
  RectTransform& child = Rect(parent, {0, 0}, {0, 0});
  child.SetAnchors({0, 0}, {1, 1});
  child.SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
  EXPECT_EQ(child.size(), (Vec2{100, 300}));
  EXPECT_EQ(child.anchorMax(), (Vec2{1, 1}));

  child.SetInsetAndSizeFromParentEdge(Edge::Right, 20, 50);
  EXPECT_EQ(child.anchorMin().x, 1);
  Vec3 corners[4];
  child.GetWorldCorners(corners);
  // Right edge 20 units inside the parent's right edge at x = 200.
  EXPECT_NEAR(parent.InverseTransformPoint(corners[2]).x, 180, 1e-3f);
  EXPECT_NEAR(parent.InverseTransformPoint(corners[0]).x, 130, 1e-3f);
}

TEST_F(RectTransformTest, MovingTheObjectUpdatesTheAnchoredPosition) {
  RectTransform& parent = Rect(Root(), {0, 0}, {400, 300});
  RectTransform& child = Rect(parent, {0, 0}, {50, 50});
  child.SetAnchors({0, 0}, {0, 0});
  EXPECT_EQ(child.localPosition().xy(), (Vec2{-200, -150}));

  child.SetLocalPosition({-100, -100, 0});
  EXPECT_EQ(child.anchoredPosition(), (Vec2{100, 50}));

  // Re-parenting keeps the world position; the anchored position follows the new parent.
  Vec3 world = child.position();
  RectTransform& other = Rect(Root(), {300, 0}, {100, 100});
  child.SetParent(&other, true);
  EXPECT_NEAR((child.position() - world).Length(), 0, 1e-4f);
  EXPECT_NEAR(child.anchoredPosition().x, -100 - 300 + 50, 1e-3f);
}

TEST_F(RectTransformTest, CanvasPointsAreWorldPoints) {
  // 100 UI units per world unit at the reference with no camera: the canvas centre is the world origin.
  RectTransform& corner = Rect(Root(), {0, 0}, {10, 10});
  corner.SetAnchors({1, 1}, {1, 1});
  Vec3 p = corner.position();
  EXPECT_NEAR(p.x, 5.4f, 1e-4f);
  EXPECT_NEAR(p.y, 9.6f, 1e-4f);
  EXPECT_NEAR(ui.WorldToScreen(p.xy()).x, 1080, 1e-2f);
  EXPECT_NEAR(ui.WorldToScreen(p.xy()).y, 0, 1e-2f);
  Vec2 back = ui.ScreenToWorld({1080, 0});
  EXPECT_NEAR(back.x, 5.4f, 1e-4f);
  EXPECT_NEAR(back.y, 9.6f, 1e-4f);
}

TEST_F(RectTransformTest, CanvasCoversTheMainCamerasView) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({3, 2, -10});
  cameraObject->AddComponent<Camera>().SetOrthographicSize(5);
  ui.Refresh();
  // The canvas spans the 10 world units the camera shows top to bottom, centred on it.
  RectTransform& topLeft = Rect(Root(), {0, 0}, {10, 10});
  topLeft.SetAnchors({0, 1}, {0, 1});
  EXPECT_NEAR(canvas->transform().position().x, 3, 1e-4f);
  EXPECT_NEAR(topLeft.position().x, 3 - 5 * 1080.0f / 1920.0f, 1e-4f);
  EXPECT_NEAR(topLeft.position().y, 2 + 5, 1e-4f);
  Vec2 corner = ui.WorldToScreen(topLeft.position().xy());
  EXPECT_NEAR(corner.x, 0, 1e-2f);
  EXPECT_NEAR(corner.y, 0, 1e-2f);
  // A point of the scene maps to the same screen pixel as the UI point over it.
  Vec2 world{4, 1};
  Vec2 back = ui.ScreenToWorld(ui.WorldToScreen(world));
  EXPECT_NEAR(back.x, world.x, 1e-4f);
  EXPECT_NEAR(back.y, world.y, 1e-4f);
}

TEST_F(RectTransformTest, SwappingInKeepsThePosition) {
  GameObject* go = GameObject::Create("Plain", &Root());
  go->transform().SetLocalPosition({30, 40, 0});
  RectTransform& rt = go->SetTransformType<RectTransform>();
  EXPECT_EQ(rt.anchoredPosition(), (Vec2{30, 40}));
  EXPECT_EQ(rt.localPosition().xy(), (Vec2{30, 40}));
}

TEST_F(RectTransformTest, RefusesNonFiniteValues) {
  Log::SetEchoToStderr(false);
  int errors = 0;
  auto sub = Log::MessageReceived().Subscribe([&](const LogMessage& m) { errors += m.type == LogType::Error; });
  RectTransform& rt = Rect(Root(), {5, 5}, {10, 10});
  rt.SetAnchoredPosition({NAN, 0});
  rt.SetSizeDelta({0, INFINITY});
  Log::SetEchoToStderr(true);
  EXPECT_EQ(errors, 2);
  EXPECT_EQ(rt.anchoredPosition(), (Vec2{5, 5}));
  EXPECT_EQ(rt.sizeDelta(), (Vec2{10, 10}));
}

}  // namespace
}  // namespace uitest
