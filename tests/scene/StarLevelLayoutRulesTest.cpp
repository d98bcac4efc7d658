// The star levels' layout rules, on the presentation and the win screen as they come up: their
// pieces apart, inside the safe area and clear of the banner on every screen shape, and every text
// in its box in every language.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/DataManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreensFixture.h"
#include "scene/support/LayoutChecks.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_StarLevelPresentation.h"
#include "ui/Canvas_StarLevelWin.h"
#include "ui/PointerUpDownButton.h"
#include "ui/StarRewardProgression.h"

using namespace quorvin::mox;
using namespace mox_test::layout_checks;
using mox_test::ScreenSize;
using mox_test::ScreensScene;

namespace {

void TapStart(ScreensScene& game) { game.driver().TapOn(RectOf(*game.screens().home.screen->m_Start)); }

// The presentation of the fifth star level, at rest.
ui::Canvas_StarLevelPresentation& Present(ScreensScene& game) {
  game.StartAt(4);
  TapStart(game);
  game.flow().EndScreenToStarLevelPresentation(4, nullptr);
  game.driver().StepSeconds(2.5f);
  return *game.screens().starLevelPresentation;
}

// The sixth star level won: its star lights and the chest opens, the OK button at rest.
ui::Canvas_StarLevelWin& Win(ScreensScene& game) {
  game.StartAt(4);
  TapStart(game);
  const auto group = data::DataManager::GetBossLevel(0);
  game.SetupLevel(*group->Levels.at(0), true);
  game.inGame().Show(true);
  game.flow().StartRoutine(game.flow().ToEndScreen(*group->Levels.back(), true, 95, {}, true, 5));
  game.driver().StepSeconds(6);
  return *game.screens().starLevelWin;
}

struct Piece {
  const char* name;
  Rect rect;
};

// Each piece lies wholly below the one before it.
void ExpectStacked(const std::vector<Piece>& column, const std::string& context) {
  for (std::size_t i = 0; i + 1 < column.size(); ++i)
    EXPECT_LE(column[i + 1].rect.y + column[i + 1].rect.height, column[i].rect.y)
        << context << ": the " << column[i + 1].name << " reaches up into the " << column[i].name << ": "
        << Describe(column[i + 1].rect) << " under " << Describe(column[i].rect);
}

class StarLevelLayoutRules : public ShapedLayoutRules<> {};

// Header, star with its number, description and start button, top to bottom.
TEST_P(StarLevelLayoutRules, ThePresentationStacksItsPiecesInTheSafeArea) {
  ScreensScene game(TestName(), Size());
  ui::Canvas_StarLevelPresentation& screen = Present(game);
  ExpectButtonsPlaced(screen.GetCanvas(), "presentation " + Name());
  const RectTransform& safe = SafeAreaOf(screen.GetCanvas());
  const RectTransform& artwork = *RectTransform::Of(screen.m_Star->Find("Artwork"));
  const RectTransform& description = *RectTransform::Of(screen.m_Star->Find("Body"));
  ExpectStacked({{"header", RectIn(safe, *screen.m_Header)},
                 {"star", RectIn(safe, artwork)},
                 {"description", RectIn(safe, description)},
                 {"start button", RectIn(safe, RectOf(*screen.m_StartButton))}},
                "presentation " + Name());
  const Rect area{0, 0, safe.rect().width, safe.rect().height};
  EXPECT_TRUE(Inside(RectIn(safe, *screen.m_Header), area)) << Name();
  EXPECT_TRUE(Inside(RectIn(safe, RectOf(*screen.m_LevelIndex)), RectIn(safe, artwork))) << "the number on its star";
}

// The panel under its banner with the slots and the hint in it, the OK button below.
TEST_P(StarLevelLayoutRules, TheWinPanelHoldsItsSlotsAboveTheOKButton) {
  ScreensScene game(TestName(), Size());
  ui::Canvas_StarLevelWin& screen = Win(game);
  ExpectButtonsPlaced(screen.GetCanvas(), "star level win " + Name());
  const RectTransform& safe = SafeAreaOf(screen.GetCanvas());
  const RectTransform& panel = *RectTransform::Of(safe.Find("Panel"));
  const Rect inPanel = RectIn(safe, panel);
  const Rect banner = RectIn(safe, *RectTransform::Of(panel.Find("Banner")));
  const Rect hint = RectIn(safe, *RectTransform::Of(panel.Find("Body")));
  EXPECT_TRUE(Inside(banner, {0, 0, safe.rect().width, safe.rect().height})) << Name() << ": " << Describe(banner);
  ASSERT_EQ(screen.m_StarRewardProgressions.size(), 4u);
  for (const ui::StarRewardProgression* slot : screen.m_StarRewardProgressions) {
    const Rect r = RectIn(safe, RectOf(*slot));
    EXPECT_TRUE(Inside(r, inPanel)) << Name() << ": a slot leaves the panel, " << Describe(r);
    EXPECT_FALSE(Overlap(r, banner)) << Name() << ": a slot under the banner";
    EXPECT_FALSE(Overlap(r, hint)) << Name() << ": a slot over the hint";
  }
  EXPECT_TRUE(Inside(hint, inPanel)) << Name();
  ExpectStacked({{"panel", inPanel}, {"OK button", RectIn(safe, RectOf(*screen.m_OKButton))}}, "star level win " + Name());
}

INSTANTIATE_TEST_SUITE_P(Screens, StarLevelLayoutRules, ::testing::ValuesIn(SCREEN_SHAPES), ShapeParamName);

TEST(StarLevelLayoutTexts, BothScreensTextsFitTheirBoxesInEveryLanguage) {
  {
    ScreensScene game(TestName() + "-presentation");
    ExpectTextsFit(game, Present(game).GetCanvas(), [] {});
  }
  ScreensScene game(TestName() + "-win");
  ExpectTextsFit(game, Win(game).GetCanvas(), [] {});
}

}  // namespace
