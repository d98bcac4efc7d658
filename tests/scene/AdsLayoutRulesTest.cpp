// The publisher's quit dialog keeps its layout's rules as built: its buttons inside the safe area,
// clear of the banner and apart, on every screen shape; its texts in their boxes in every language.
// So do the stand-in ads in the player's language: the full-screen ads' close buttons inside their
// panels, every text of the interstitial, the rewarded video and the banner inside its box.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "scene/ScreensFixture.h"
#include "scene/support/LayoutChecks.h"
#include "publisher/ExitPanelScript.h"
#include "scene/PublisherBuilder.h"
#include "sdk/publisher/PublisherSdk.h"
#include "sdk/publisher/StandInAdPresenter.h"

using namespace quorvin::mox;
using namespace mox_test;
using namespace mox_test::layout_checks;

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

class QuitDialogLayoutRules : public ShapedLayoutRules<> {};

TEST_P(QuitDialogLayoutRules, ButtonsStayInTheSafeAreaAboveTheBannerApart) {
  ScreensScene game(TestName(), Size());
  publisher::ExitPanelScript& exit = OpenQuitDialog(game);
  const RectTransform& safe = *RectTransform::Of(exit.transform().Find("SafeArea"));
  const Rect area = AboveBanner(safe);
  ExpectPlacedApart({{"yes", RectIn(safe, RectOf(*exit.m_sureBtn))},
                     {"no", RectIn(safe, RectOf(*exit.m_cancelBtn))},
                     {"close", RectIn(safe, RectOf(*exit.m_closeBtn))}},
                    area, "quit " + Name());
}

INSTANTIATE_TEST_SUITE_P(Screens, QuitDialogLayoutRules, ::testing::ValuesIn(SCREEN_SHAPES), ShapeParamName);

TEST(QuitDialogTexts, FitTheirBoxesInEveryLanguage) {
  ScreensScene game(TestName());
  publisher::ExitPanelScript& exit = OpenQuitDialog(game);
  ExpectTextsFit(game, *exit.transform().parent()->gameObject().GetComponent<engine::ui::Canvas>(), [] {});
}

TEST(StandInAdLayout, ClosesInTheirPanelsAndTextsInTheirBoxesInEveryLanguage) {
  ScreensScene game(TestName());
  game.StartAt(5);
  game.driver().StepSeconds(2.5f);  // the videos load
  using sdk::publisher::PublisherSdk;
  const char* ads[] = {"game_win", "double_mfzs", "banner"};
  for (const char* ad : ads) PublisherSdk::Open(ad);
  game.driver().Step();
  auto* standIn = game.engine().scene().FindObjectOfType<sdk::publisher::StandInAdPresenter>();
  ASSERT_NE(standIn, nullptr);
  int closes = 0;
  for (const auto* close : standIn->gameObject().GetComponentsInChildren<engine::ui::Button>()) {
    const RectTransform& panel = *RectTransform::Of(close->transform().parent());
    const Rect rect = RectIn(panel, RectOf(*close));
    EXPECT_TRUE(Inside(rect, {0, 0, panel.rect().width, panel.rect().height}))
        << panel.parent()->gameObject().name() << ": the close button at " << Describe(rect);
    ++closes;
  }
  EXPECT_EQ(closes, 2) << "the interstitial's and the rewarded video's";
  // The ads built in a language speak it: each language's are built afresh.
  for (Language language : {Language::ENG, Language::FRA, Language::ITA, Language::SPA, Language::GER, Language::CHI}) {
    game.engine().scene().FindObjectOfType<nimbrel::localization::LocalizationEngine>()->SetDebugLanguage(true,
                                                                                                       language);
    for (const char* ad : ads) PublisherSdk::Dismiss(ad);
    game.driver().StepSeconds(2.5f);
    for (const char* ad : ads) PublisherSdk::Open(ad);
    game.driver().Step();
    for (const auto* label : standIn->gameObject().GetComponentsInChildren<engine::ui::Label>()) {
      const Vec2 text = label->TextSize(), box = RectOf(*label).size();
      EXPECT_TRUE(text.x <= box.x + 0.5f && text.y <= box.y + 0.5f)
          << nimbrel::localization::LocalizationEngine::ToString(language) << ": \"" << label->text() << "\" in "
          << label->gameObject().name() << " is " << text.x << " x " << text.y << ", its box " << box.x << " x "
          << box.y;
    }
  }
}

}  // namespace
