// The rating dialog keeps its layout's rules on the screens as built: its answers inside the safe
// area, clear of the banner and apart, on every screen shape; its texts in their boxes in every
// language.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Screen.h"
#include "scene/ScreensFixture.h"
#include "scene/support/LayoutChecks.h"
#include "ui/Canvas_Rate.h"

using namespace quorvin::mox;
using namespace mox_test;
using namespace mox_test::layout_checks;

namespace {

class RateLayoutRules : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(RateLayoutRules, AnswersStayInTheSafeAreaAboveTheBannerApartAndTextsInTheirBoxes) {
  const ScreenShape shape = GetParam();
  engine::Screen::SetSafeAreaInsets(0, shape.notch, 0, shape.bottomBar);
  ScreensScene game(TestName(), {shape.width, shape.height});
  game.StartAt(5);
  ui::Canvas_Rate& rate = *game.screens().rate;
  rate.Show();
  game.driver().StepSeconds(0.5f);  // popped in
  ExpectButtonsPlaced(rate.GetCanvas(), "rating " + ShapeName(shape));
  ExpectTextsFit(game, rate.GetCanvas(), [] {});
}

INSTANTIATE_TEST_SUITE_P(Screens, RateLayoutRules,
::testing::ValuesIn(SCREEN_SHAPES),
                         [](const ::testing::TestParamInfo<ScreenShape>& paramInfo) { return ShapeName(paramInfo.param); });

}  // namespace
