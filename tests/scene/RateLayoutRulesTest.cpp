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

class RateLayoutRules : public ShapedLayoutRules<> {};

TEST_P(RateLayoutRules, AnswersStayInTheSafeAreaAboveTheBannerApartAndTextsInTheirBoxes) {
  ScreensScene game(TestName(), Size());
  game.StartAt(5);
  ui::Canvas_Rate& rate = *game.screens().rate;
  rate.Show();
  game.driver().StepSeconds(0.5f);  // popped in
  ExpectButtonsPlaced(rate.GetCanvas(), "rating " + Name());
  ExpectTextsFit(game, rate.GetCanvas(), [] {});
}

INSTANTIATE_TEST_SUITE_P(Screens, RateLayoutRules, ::testing::ValuesIn(SCREEN_SHAPES), ShapeParamName);

}  // namespace
