#pragma once
// What the screens' layout rules measure: rectangles in a safe area's units, overlaps, the buttons a
// finger can reach, and texts against their boxes in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scene/RectDef.h"
#include "scene/ScreensFixture.h"
#include "scene/UiKit.h"
#include "toolkit/localization/LocalizationEngine.h"
#include "ui/PointerUpDownButton.h"

namespace mox_test::layout_checks {

using engine::Rect;
using engine::Vec2;
using engine::ui::RectTransform;
namespace ui = quorvin::mox::ui;
namespace scene = quorvin::mox::scene;
using Language = nimbrel::localization::LocalizationEngine::Language;

inline std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

inline RectTransform& RectOf(const engine::Component& c) { return *RectTransform::Of(c.gameObject()); }

// `rt` in the UI units of `space`, measured from the space's lower left corner.
inline Rect RectIn(const RectTransform& space, const RectTransform& rt) {
  engine::Vec3 corners[4];
  rt.GetWorldCorners(corners);
  constexpr float inf = std::numeric_limits<float>::infinity();
  Vec2 lo{inf, inf}, hi{-inf, -inf};
  for (const engine::Vec3& corner : corners) {
    Vec2 local;
    space.WorldToLocalPoint(corner.xy(), local);
    lo = {std::min(lo.x, local.x), std::min(lo.y, local.y)};
    hi = {std::max(hi.x, local.x), std::max(hi.y, local.y)};
  }
  const Rect s = space.rect();
  return {lo.x - s.x, lo.y - s.y, hi.x - lo.x, hi.y - lo.y};
}

// A layout table's rectangle placed in a parent of `parent` units, as RectIn measures.
inline Rect Placed(const scene::RectDef& def, Vec2 parent) {
  const Vec2 centre{parent.x * def.anchor.x + def.position.x, parent.y * def.anchor.y + def.position.y};
  return {centre.x - def.size.x / 2, centre.y - def.size.y / 2, def.size.x, def.size.y};
}

inline bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

inline bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float slack = 0.5f;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

inline std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + " x " +
         std::to_string(r.height);
}

inline const RectTransform& SafeAreaOf(const engine::ui::Canvas& canvas) {
  return *RectTransform::Of(canvas.transform().Find("SafeArea"));
}

struct Placed_ {
  std::string name;
  Rect rect;
};

// The buttons of `canvas` a finger can reach now (shown, not shrunk to nothing), in the safe area's units.
inline std::vector<Placed_> ActiveButtons(const engine::ui::Canvas& canvas) {
  const RectTransform& safe = SafeAreaOf(canvas);
  std::vector<Placed_> out;
  auto add = [&](const engine::Component& b) {
    const Rect r = RectIn(safe, RectOf(b));
    if (r.width > 1 && r.height > 1) out.push_back({b.gameObject().name(), r});
  };
  for (const auto* b : canvas.gameObject().GetComponentsInChildren<engine::ui::Button>()) add(*b);
  for (const auto* b : canvas.gameObject().GetComponentsInChildren<ui::PointerUpDownButton>()) add(*b);
  return out;
}

// The widest empty band a screen may leave in its column or under it, as a share of the safe area's height.
inline constexpr float EMPTY_BAND = 0.15f;

// `safe` less the banner's strip along its bottom, in its own units.
inline Rect AboveBanner(const RectTransform& safe, float banner = scene::UiKit::BANNER_HEIGHT) {
  return {0, banner, safe.rect().width, safe.rect().height - banner};
}

// Each piece inside `area`, and no two on top of each other.
inline void ExpectPlacedApart(const std::vector<Placed_>& placed, const Rect& area, const std::string& context) {
  ASSERT_FALSE(placed.empty()) << context;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_TRUE(Inside(placed[i].rect, area))
        << context << ": " << placed[i].name << " at " << Describe(placed[i].rect) << " leaves " << Describe(area);
    for (std::size_t j = i + 1; j < placed.size(); ++j)
      EXPECT_FALSE(Overlap(placed[i].rect, placed[j].rect))
          << context << ": " << placed[i].name << " and " << placed[j].name << " overlap";
  }
}

// Inside the safe area, above the banner's strip, and no two on top of each other.
inline void ExpectButtonsPlaced(const engine::ui::Canvas& canvas, const std::string& context) {
  ExpectPlacedApart(ActiveButtons(canvas), AboveBanner(SafeAreaOf(canvas)), context);
}

// Every text of `canvas`, shown or not, fits its box in every language.
inline void ExpectTextsFit(mox_test::ScreensScene& game, const engine::ui::Canvas& canvas,
                    const std::function<void()>& refresh) {
  auto& localization = *game.engine().scene().FindObjectOfType<nimbrel::localization::LocalizationEngine>();
  for (Language language : {Language::ENG, Language::FRA, Language::ITA, Language::SPA, Language::GER, Language::CHI}) {
    localization.SetDebugLanguage(true, language);
    refresh();
    for (const auto* label : canvas.gameObject().GetComponentsInChildren<engine::ui::Label>(true)) {
      if (label->text().empty()) continue;
      const Vec2 text = label->TextSize();
      const Vec2 box = RectOf(*label).size();
      EXPECT_TRUE(text.x <= box.x + 0.5f && text.y <= box.y + 0.5f)
          << nimbrel::localization::LocalizationEngine::ToString(language) << ": \"" << label->text() << "\" in "
          << label->gameObject().name() << " is " << text.x << " x " << text.y << ", its box " << box.x << " x "
          << box.y;
    }
  }
  localization.SetDebugLanguage(true, Language::ENG);
}

struct ScreenShape {
  int width, height;
  float notch, bottomBar;  // safe-area insets, in pixels
};

// The reference phone, a tall one with a notch and a system bar, and a tablet.
inline constexpr ScreenShape SCREEN_SHAPES[] = {{1080, 1920, 0, 0}, {1080, 2400, 120, 60}, {1536, 2048, 0, 0}};

inline std::string ShapeName(const ScreenShape& shape) {
  return std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

// Names a shape's run of a rule test by the shape.
inline std::string ShapeParamName(const ::testing::TestParamInfo<ScreenShape>& info) { return ShapeName(info.param); }

// A rule test run once per screen shape: `Case` is the shape, or a case that holds one as `shape`.
// The shape's safe-area insets stand while the test runs.
template <class Case = ScreenShape>
class ShapedLayoutRules : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { engine::Screen::SetSafeAreaInsets(0, Shape().notch, 0, Shape().bottomBar); }
  void TearDown() override { engine::Screen::SetSafeAreaInsets(0, 0, 0, 0); }

  const ScreenShape& Shape() const {
    if constexpr (std::is_same_v<Case, ScreenShape>)
      return this->GetParam();
    else
      return this->GetParam().shape;
  }
  ScreenSize Size() const { return {Shape().width, Shape().height}; }
  std::string Name() const { return ShapeName(Shape()); }
};

}  // namespace mox_test::layout_checks
