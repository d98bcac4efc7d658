// The floating notice keeps its layout's rules on the screens as built: from where it pops up to
// where it has risen, inside the safe area and clear of the banner, on every screen shape; each of
// its messages inside the pill in every language.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Screen.h"
#include "scene/LayoutRules.h"
#include "toolkit/localization/LocalizationTools.h"
#include "ui/ErrorDisplayer.h"

using namespace mox_test;

namespace {

class NoticeLayoutRules : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(NoticeLayoutRules, StaysInTheSafeAreaAboveTheBannerAllTheWayUp) {
  const ScreenShape shape = GetParam();
  engine::Screen::SetSafeAreaInsets(0, shape.notch, 0, shape.bottomBar);
  ScreensScene game(TestName(), {shape.width, shape.height});
  game.StartAt(5);
  ui::ErrorDisplayer& notices = *game.screens().notices;
  const RectTransform& safe = SafeAreaOf(*notices.GetComponent<engine::ui::Canvas>());
  const Rect area{0, scene::UiKit::BANNER_HEIGHT, safe.rect().width, safe.rect().height - scene::UiKit::BANNER_HEIGHT};
  ui::ErrorDisplayer::DisplayCurrencyError();
  game.driver().StepSeconds(0.3f);  // popped up
  const Rect start = RectIn(safe, *notices.m_ErrorObject);
  game.driver().StepSeconds(1.5f);  // risen, fading
  const Rect risen = RectIn(safe, *notices.m_ErrorObject);
  ASSERT_GT(risen.y, start.y) << "the notice rises";
  EXPECT_TRUE(Inside(start, area)) << Describe(start) << " leaves " << Describe(area);
  EXPECT_TRUE(Inside(risen, area)) << Describe(risen) << " leaves " << Describe(area);
}

INSTANTIATE_TEST_SUITE_P(Screens, NoticeLayoutRules,
                         ::testing::Values(ScreenShape{1080, 1920, 0, 0}, ScreenShape{1080, 2400, 120, 60},
                                           ScreenShape{1536, 2048, 0, 0}),
                         [](const ::testing::TestParamInfo<ScreenShape>& paramInfo) {
                           return std::to_string(paramInfo.param.width) + "x" + std::to_string(paramInfo.param.height);
                         });

TEST(NoticeTexts, EveryMessageFitsThePillInEveryLanguage) {
  ScreensScene game(TestName());
  game.StartAt(5);
  ui::ErrorDisplayer& notices = *game.screens().notices;
  for (const char* message : {ui::ErrorDisplayer::CURRENCY_ERROR_ID, ui::ErrorDisplayer::AD_LOAD_ERROR_ID,
                              ui::ErrorDisplayer::AD_NOT_WATCHED_ERROR_ID}) {
    nimbrel::localization::LocalizationTools::Localize(*notices.m_TextMessage, message);
    ExpectTextsFit(game, *notices.GetComponent<engine::ui::Canvas>(), [] {});
  }
}

}  // namespace
