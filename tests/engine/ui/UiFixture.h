#pragma once
// A headless engine with the UI service and one root canvas, plus small builders for test trees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

// The plainest graphic: a solid rectangle.
class Box final : public Graphic {};

struct UiFixture : ::testing::Test {
  Engine engine{{::testing::TempDir() + "/mox-ui"}};
  UiSystem& ui = engine.AddSubsystem<UiSystem>();
  Canvas* canvas = nullptr;

  explicit UiFixture(int width = 1080, int height = 1920) {
    Screen::SetSize(width, height);
    canvas = &MakeCanvas("Canvas", 0);
  }

  Canvas& MakeCanvas(std::string name, int order) {
    RectTransform& rt = RectTransform::Create(std::move(name));
    Canvas& c = rt.gameObject().AddComponent<Canvas>();
    c.SetSortingOrder(order);
    rt.gameObject().AddComponent<GraphicRaycaster>();
    ui.Refresh();
    return c;
  }

  // A child rectangle anchored at the centre of its parent.
  RectTransform& Rect(Transform& parent, Vec2 position, Vec2 size, std::string name = "Rect") {
    RectTransform& rt = RectTransform::Create(std::move(name), &parent);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
  }
  // The same with a touchable box graphic on it.
  RectTransform& BoxAt(Transform& parent, Vec2 position, Vec2 size, std::string name = "Box") {
    RectTransform& rt = Rect(parent, position, size, std::move(name));
    rt.gameObject().AddComponent<Box>();
    return rt;
  }
  Transform& Root() { return canvas->transform(); }

  // The element's rectangle on screen in pixels (top-left origin): {left, top, width, height}.
  engine::Rect ScreenRect(const RectTransform& rt) const {
    Vec3 c[4];
    rt.GetWorldCorners(c);
    Vec2 lo = ui.WorldToScreen(c[1].xy()), hi = ui.WorldToScreen(c[3].xy());  // top-left, bottom-right
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  Vec2 ScreenCenter(const RectTransform& rt) const {
    engine::Rect r = ScreenRect(rt);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
};

inline void ExpectRectNear(engine::Rect actual, engine::Rect expected, float tolerance = 0.5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace uitest
