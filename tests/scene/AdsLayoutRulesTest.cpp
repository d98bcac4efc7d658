// The publisher's quit dialog keeps its layout's rules as built: its buttons inside the safe area,
// clear of the banner and apart, on every screen shape; its texts in their boxes in every language.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "publisher/ExitPanelScript.h"
#include "scene/LayoutRules.h"
#include "scene/PlacedApart.h"
#include "scene/PublisherBuilder.h"

using namespace mox_test;

namespace {

// The publisher's canvas over the screens, its quit dialog open.
publisher::ExitPanelScript& OpenQuitDialog(ScreensScene& game) {
  game.StartAt(5);
  publisher::ExitPanelScript& exit =
      *scene::PublisherBuilder::Build(game.engine().scene(), std::string(MOX_ASSET_DIR) + "/sounds").exitPanel;
  exit.gameObject().SetActive(true);
  game.driver().Step();
  return exit;
}

class QuitDialogLayoutRules : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(QuitDialogLayoutRules, ButtonsStayInTheSafeAreaAboveTheBannerApart) {
  const ScreenShape shape = GetParam();
  engine::Screen::SetSafeAreaInsets(0, shape.notch, 0, shape.bottomBar);
  ScreensScene game(TestName(), {shape.width, shape.height});
  publisher::ExitPanelScript& exit = OpenQuitDialog(game);
  const RectTransform& safe = *RectTransform::Of(exit.transform().Find("SafeArea"));
  const Rect area{0, scene::UiKit::BANNER_HEIGHT, safe.rect().width, safe.rect().height - scene::UiKit::BANNER_HEIGHT};
  ExpectPlacedApart({{"yes", RectIn(safe, RectOf(*exit.m_sureBtn))},
                     {"no", RectIn(safe, RectOf(*exit.m_cancelBtn))},
                     {"close", RectIn(safe, RectOf(*exit.m_closeBtn))}},
                    area, "quit " + std::to_string(shape.width) + "x" + std::to_string(shape.height));
}

INSTANTIATE_TEST_SUITE_P(Screens, QuitDialogLayoutRules,
                         ::testing::Values(ScreenShape{1080, 1920, 0, 0}, ScreenShape{1080, 2400, 120, 60},
                                           ScreenShape{1536, 2048, 0, 0}),
                         [](const ::testing::TestParamInfo<ScreenShape>& paramInfo) {
                           return std::to_string(paramInfo.param.width) + "x" + std::to_string(paramInfo.param.height);
                         });

TEST(QuitDialogTexts, FitTheirBoxesInEveryLanguage) {
  ScreensScene game(TestName());
  publisher::ExitPanelScript& exit = OpenQuitDialog(game);
  ExpectTextsFit(game, *exit.transform().parent()->gameObject().GetComponent<engine::ui::Canvas>(), [] {});
}

}  // namespace
