// The floating notice keeps its layout's rules on the screens as built: from where it pops up to
// where it has risen, inside the safe area and clear of the banner, on every screen shape; each of
// its messages inside the pill in every language.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Screen.h"
#include "scene/ScreensFixture.h"
#include "scene/support/LayoutChecks.h"
#include "toolkit/localization/LocalizationTools.h"
#include "ui/ErrorDisplayer.h"

using namespace quorvin::mox;
using namespace mox_test;
using namespace mox_test::layout_checks;

namespace {

class NoticeLayoutRules : public ShapedLayoutRules<> {};

TEST_P(NoticeLayoutRules, StaysInTheSafeAreaAboveTheBannerAllTheWayUp) {
  ScreensScene game(TestName(), Size());
  game.StartAt(5);
  ui::ErrorDisplayer& notices = *game.screens().notices;
  const RectTransform& safe = SafeAreaOf(*notices.GetComponent<engine::ui::Canvas>());
  const Rect area = AboveBanner(safe);
  ui::ErrorDisplayer::DisplayCurrencyError();
  game.driver().StepSeconds(0.3f);  // popped up
  const Rect start = RectIn(safe, *notices.m_ErrorObject);
  game.driver().StepSeconds(1.5f);  // risen, fading
  const Rect risen = RectIn(safe, *notices.m_ErrorObject);
  ASSERT_GT(risen.y, start.y) << "the notice rises";
  EXPECT_TRUE(Inside(start, area)) << Describe(start) << " leaves " << Describe(area);
  EXPECT_TRUE(Inside(risen, area)) << Describe(risen) << " leaves " << Describe(area);
}

INSTANTIATE_TEST_SUITE_P(Screens, NoticeLayoutRules, ::testing::ValuesIn(SCREEN_SHAPES), ShapeParamName);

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
