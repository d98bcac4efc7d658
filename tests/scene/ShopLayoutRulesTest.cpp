// The skin shop keeps its layout's rules on the screens as built: the panel inside the safe area and
// clear of the bottom native ad; on every page, the tiles and the unlock button inside the page
// roll's window, and with the close button, apart; every text in its box in every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/render/Screen.h"
#include "scene/ScreensFixture.h"
#include "scene/support/LayoutChecks.h"
#include "scene/AdsLayout.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_SkinMenu.h"
#include "ui/SkinAccessButton.h"
#include "ui/SkinPage.h"
#include "ui/SkinScrollRect.h"

using namespace quorvin::mox;
using namespace mox_test;
using namespace mox_test::layout_checks;

namespace {

// The shop at rest, opened from the in-game screen, with the coins for the cheap roulette.
ui::Canvas_SkinMenu& OpenShop(ScreensScene& game) {
  data::DataManager::PlayerData().GainCurrency(1200);
  game.StartAt(5);
  game.driver().TapOn(RectOf(*game.screens().home.screen->m_Start));
  game.driver().StepSeconds(2.1f);  // the rewarded page's ad loads
  game.driver().TapOn(RectOf(*game.inGame().m_SkinAccessButton));
  game.driver().StepSeconds(ui::Canvas_SkinMenu::SLIDE_DURATION + 0.1f);
  return *game.screens().skinShop.screen;
}

class ShopLayoutRules : public ShapedLayoutRules<> {};

TEST_P(ShopLayoutRules, EveryPagesButtonsStayInTheirWindowApart) {
  ScreensScene game(TestName(), Size());
  ui::Canvas_SkinMenu& shop = OpenShop(game);
  const RectTransform& safe = SafeAreaOf(shop.GetCanvas());
  const Rect area = AboveBanner(safe, scene::AdsLayout::BOTTOM_AD_HEIGHT);
  const Rect panel = RectIn(safe, *shop.m_MainPanel);
  EXPECT_TRUE(Inside(panel, area)) << "the panel at " << Describe(panel) << " leaves " << Describe(area);

  ui::SkinScrollRect& roll = *shop.m_PageRoll;
  const Rect window = RectIn(safe, RectOf(roll));
  const Rect close = RectIn(safe, RectOf(*shop.m_CloseButton));
  EXPECT_TRUE(Inside(close, panel)) << "the close button at " << Describe(close);
  EXPECT_FALSE(Overlap(close, window)) << "the close button over the pages at " << Describe(close);
  std::vector<ui::SkinPage*> pages = roll.content()->gameObject().GetComponentsInChildren<ui::SkinPage>();
  ASSERT_EQ(static_cast<int>(pages.size()), roll.PageCount());
  for (ui::SkinPage* page : pages) {
    const int index = page->transform().GetSiblingIndex();
    roll.SetHorizontalNormalizedPosition(static_cast<float>(index) / static_cast<float>(roll.PageCount() - 1));
    game.driver().Step();
    std::vector<Placed_> buttons;
    for (const auto* b : page->gameObject().GetComponentsInChildren<ui::PointerUpDownButton>())
      buttons.push_back({b->gameObject().name(), RectIn(safe, RectOf(*b))});
    ExpectPlacedApart(buttons, window, "page " + std::to_string(index));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopLayoutRules, ::testing::ValuesIn(SCREEN_SHAPES), ShapeParamName);

// Every page's texts, shown or not: the caption over the price and the free coins' video alike.
TEST(ShopTexts, FitTheirBoxesInEveryLanguage) {
  ScreensScene game(TestName());
  ExpectTextsFit(game, OpenShop(game).GetCanvas(), [] {});
}

}  // namespace
