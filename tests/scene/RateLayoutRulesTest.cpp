// The rating dialog keeps its layout's rules on the screens as built: its answers inside the safe
// area, clear of the banner and apart, on every screen shape; its texts in their boxes in every
// language.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Screen.h"
#include "scene/LayoutRules.h"
#include "ui/Canvas_Rate.h"

using namespace mox_test;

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
  ExpectButtonsPlaced(rate.GetCanvas(), "rating " + std::to_string(shape.width) + "x" + std::to_string(shape.height));
  ExpectTextsFit(game, rate.GetCanvas(), [] {});
}

INSTANTIATE_TEST_SUITE_P(Screens, RateLayoutRules,
                         ::testing::Values(ScreenShape{1080, 1920, 0, 0}, ScreenShape{1080, 2400, 120, 60},
                                           ScreenShape{1536, 2048, 0, 0}),
                         [](const ::testing::TestParamInfo<ScreenShape>& paramInfo) {
                           return std::to_string(paramInfo.param.width) + "x" + std::to_string(paramInfo.param.height);
                         });

}  // namespace
