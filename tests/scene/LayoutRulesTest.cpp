// The rules every layout keeps, checked on the screens as built: inside the safe area and clear of
// the banner, no two buttons on top of each other, every text inside its box in every language,
// and the in-game screen's own: nothing the player needs hidden by the hint or by the served drink.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/support/GameSceneTest.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/FluidDispenser.h"
#include "scene/InGameLayout.h"
#include "scene/ScreensFixture.h"
#include "scene/UiKit.h"
#include "scene/support/LayoutChecks.h"
#include "sdk/publisher/PublisherSdk.h"
#include "toolkit/localization/LocalizationEngine.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Main.h"
#include "ui/LevelThumbnailGenerator.h"
#include "ui/MoneyWidget.h"
#include "ui/PointerUpDownButton.h"
#include "ui/SkinAccessButton.h"
#include "ui/ValidationButton.h"
#include "ui/ValidationPresenter.h"

using namespace quorvin::mox;
using namespace mox_test::layout_checks;

namespace {

class LayoutRules : public ShapedLayoutRules<> {};

TEST_P(LayoutRules, HomeAndInGameButtonsStayInTheSafeAreaAboveTheBannerApart) {
  mox_test::ScreensScene game(TestName(), Size());
  game.StartAt(8);  // five dispenser buttons, the shop, the hint's place, settings and keys
  const std::string size = Name();
  ExpectButtonsPlaced(game.screens().home.screen->GetCanvas(), "home " + size);
  game.driver().TapOn(RectOf(*game.screens().home.screen->m_Start));
  game.screens().inGame.screen->m_hintButton->gameObject().SetActive(true);  // as when its ad is ready
  ExpectButtonsPlaced(game.inGame().GetCanvas(), "in-game " + size);
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutRules, ::testing::ValuesIn(SCREEN_SHAPES), ShapeParamName);

TEST(LayoutTexts, HomeAndInGameTextsFitTheirBoxesInEveryLanguage) {
  mox_test::ScreensScene game(TestName());
  game.StartAt(8);
  ExpectTextsFit(game, game.screens().home.screen->GetCanvas(), [] {});
  game.driver().TapOn(RectOf(*game.screens().home.screen->m_Start));
  // The badge and the level label with their longest texts.
  ExpectTextsFit(game, game.inGame().GetCanvas(), [&game] {
    data::DataManager::PlayerData().Level = 998;
    game.SetupLevel(*data::DataManager::GetLevel(8));
    game.flow().StartValidation(data::DataManager::GetRank(86), {}, 86, 95);  // the badge's texts
  });
}

// The top bar's ribbons hold one line each: a caption wrapped in a ribbon reads as two stacked words.
TEST(LayoutTexts, TheTopBarsRibbonsKeepTheirTextsOnOneLineInEveryLanguage) {
  mox_test::ScreensScene game(TestName());
  game.StartAt(8);
  auto& localization = *game.engine().scene().FindObjectOfType<nimbrel::localization::LocalizationEngine>();
  const auto inRibbon = [](const engine::ui::Label& label) {
    for (const engine::Transform* t = label.transform().parent(); t; t = t->parent())
      if (t->gameObject().name().starts_with("TopBanner")) return true;
    return false;
  };
  const auto expectOneLine = [&](Language language) {
    for (const auto* label : game.inGame().GetCanvas().gameObject().GetComponentsInChildren<engine::ui::Label>()) {
      if (label->text().empty() || !inRibbon(*label)) continue;
      // Two lines are at least twice the font size tall.
      EXPECT_LT(label->TextSize().y, 1.9f * label->fontSize())
          << nimbrel::localization::LocalizationEngine::ToString(language) << ": \"" << label->text() << "\" in "
          << label->gameObject().name() << " is " << label->TextSize().x << " wide, its box " << RectOf(*label).size().x;
    }
  };
  for (Language language : {Language::ENG, Language::FRA, Language::ITA, Language::SPA, Language::GER, Language::CHI}) {
    localization.SetDebugLanguage(true, language);
    data::DataManager::PlayerData().Level = 998;
    game.SetupLevel(*data::DataManager::GetLevel(8));
    expectOneLine(language);
    game.SetupLevel(*data::DataManager::GetBossLevel(0)->Levels.at(0), true);
    expectOneLine(language);
  }
  localization.SetDebugLanguage(true, Language::ENG);
}

// The hint stays up for the rest of the level: it hides nothing the player pours or aims with.
TEST(InGameLayoutRules, TheHintPanelHidesNothingThePlayerNeeds) {
  mox_test::ScreensScene game(TestName());
  sdk::publisher::PublisherSdk::SetChannel("common");  // the hint comes at once, without its video
  game.StartAt(8);
  game.driver().TapOn(RectOf(*game.screens().home.screen->m_Start));
  game.driver().StepSeconds(3);  // the hint's ad loads
  game.inGame().Show();
  game.driver().TapOn(RectOf(*game.inGame().m_hintButton));
  game.driver().Step();
  ui::Canvas_InGame& screen = game.inGame();
  ASSERT_TRUE(screen.m_RecipeGaugeColumns->gameObject().activeInHierarchy());

  const RectTransform& safe = SafeAreaOf(screen.GetCanvas());
  const Rect panel = RectIn(safe, RectOf(*screen.m_RecipeGaugeColumns));
  const Vec2 area = safe.size();
  struct Needed {
    const char* name;
    Rect rect;
  } needed[] = {
      {"target drink", RectIn(safe, RectOf(*screen.m_ThumbnailGenerator))},
      {"settings", RectIn(safe, RectOf(*screen.m_SettingsButton))},
      {"keys", RectIn(safe, *RectTransform::Of(*screen.m_Keys))},
      {"coins", RectIn(safe, *RectTransform::Of(game.screens().inGame.coins->transform().parent()))},
      {"shop", RectIn(safe, RectOf(*screen.m_SkinAccessButton))},
      {"dispenser buttons", RectIn(safe, RectOf(*screen.m_IngredientsUI))},
      {"trash", RectIn(safe, *game.screens().inGame.trashButton)},
      {"validate", RectIn(safe, *game.screens().inGame.validationButton)},
      {"nozzle and stream", Placed(scene::InGameLayout::NOZZLE, area)},
      {"rank badge", Placed(scene::InGameLayout::RANK, area)},
  };
  for (const Needed& n : needed)
    EXPECT_FALSE(Overlap(panel, n.rect)) << "the hint covers the " << n.name << ": " << Describe(panel) << " and "
                                         << Describe(n.rect);
  // Big enough to read on a phone.
  EXPECT_GE(RectOf(*screen.m_RecipeGaugeColumns).localScale().x, 0.5f);
}

// The whole game: the cup's scan moves the target drink aside and enlarges it.
struct ServedLayoutTest : mox_test::GameSceneTest {};

TEST_F(ServedLayoutTest, TheServedDrinkAndItsMarkStayClearOfTheTopBarAndTheMachine) {
  screenWidth = 1080;
  screenHeight = 1920;
  StartGame(Shipped(), [](PlayerData& record) { record.Level = 10; });
  LeaveHome();
  ui::Canvas_InGame& screen = *game.inGame;
  const RectTransform& safe = SafeAreaOf(screen.GetCanvas());
  const Vec2 area = safe.size();
  using layout = scene::InGameLayout;

  // The machine stands where the layout keeps clear for it: its picture, less the art's clear side
  // margins (a tenth of its width each), in the machine's room, and the pour starts in the nozzle's.
  const Rect nozzle = Placed(layout::NOZZLE, area);
  const Rect machine = Placed(layout::MACHINE, area);
  const engine::Transform& dispenser = game.dispenser->transform();
  const Rect picture = dispenser.gameObject().GetComponent<engine::SpriteRenderer>()->LocalBounds();
  Vec2 low, high, pour;
  ASSERT_TRUE(
      safe.WorldToLocalPoint(dispenser.TransformPoint({picture.x + picture.width * 0.1f, picture.y, 0}).xy(), low));
  ASSERT_TRUE(safe.WorldToLocalPoint(
      dispenser.TransformPoint({picture.x + picture.width * 0.9f, picture.y + picture.height, 0}).xy(), high));
  ASSERT_TRUE(safe.WorldToLocalPoint(dispenser.Find("InstantiationPivot")->position().xy(), pour));
  const Vec2 origin = safe.rect().Min();
  EXPECT_GE(low.x - origin.x, machine.x) << "the machine's left side";
  EXPECT_LE(high.x - origin.x, machine.x + machine.width) << "the machine's right side";
  EXPECT_TRUE(nozzle.Contains(pour - origin))
      << "the pour starts outside " << Describe(nozzle) << ", at " << (pour - origin).x << ", " << (pour - origin).y;
  EXPECT_LE(machine.y, pour.y - origin.y + 60) << "the machine's room reaches down to its nozzle";

  Tap(app->engine().scene().FindObjectOfType<ui::ValidationButton>()->gameObject());
  ui::ValidationPresenter& result = *game.validationPresenter;
  ASSERT_TRUE(StepUntil([&] { return result.m_ThumbnailValidationMark->gameObject().activeInHierarchy(); }, 10));
  driver->StepSeconds(0.3f);  // the mark has landed
  const Rect served = RectIn(safe, RectOf(*screen.m_ThumbnailGenerator));
  const Rect mark = RectIn(safe, RectOf(*result.m_ThumbnailValidationMark));
  driver->StepSeconds(0.5f);  // the badge has risen
  const Rect badge = RectIn(safe, *result.m_Rank);
  const struct {
    const char* name;
    Rect rect;
  } clear[] = {{"level banner", RectIn(safe, *RectTransform::Of(*screen.m_TopBannerNormal))},
               {"keys", RectIn(safe, *RectTransform::Of(*screen.m_Keys))},
               {"machine", machine},
               {"nozzle", nozzle},
               {"rank badge", badge},
               {"hint panel", RectIn(safe, RectOf(*screen.m_RecipeGaugeColumns))}};
  for (const auto& c : clear) {
    EXPECT_FALSE(Overlap(served, c.rect)) << "the served drink covers the " << c.name << ": " << Describe(served);
    EXPECT_FALSE(Overlap(mark, c.rect)) << "the mark covers the " << c.name << ": " << Describe(mark);
  }
  EXPECT_TRUE(Inside(served, {0, 0, area.x, area.y})) << Describe(served);
}

}  // namespace

namespace {

// The screens around the loop, shown or not: shop, settings, chest room, star levels, mystery cup,
// rating, notices.
TEST(LayoutTexts, EveryScreensTextsFitTheirBoxesInEveryLanguage) {
  mox_test::ScreensScene game(TestName());
  game.StartAt(8);
  for (engine::ui::Canvas* c : game.engine().scene().FindObjectsOfType<engine::ui::Canvas>(true))
    ExpectTextsFit(game, *c, [] {});
}

}  // namespace
