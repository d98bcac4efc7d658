// The mystery cup's layout rules, on both of its panels as a player reaches them: the title above
// the panel, the badge, caption, skin and buttons apart inside it, all in the safe area and clear
// of the banner on every screen shape, and every text in its box in every language.
#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreensFixture.h"
#include "scene/support/LayoutChecks.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_MysteryCup.h"
#include "ui/PointerUpDownButton.h"

using namespace quorvin::mox;
using namespace mox_test::layout_checks;
using mox_test::ScreenSize;
using mox_test::ScreensScene;
using data::SkinUnlockMethod;

namespace {

// The cup opened with a new lid and a bonus cup, at rest on its first panel.
ui::Canvas_MysteryCup& Open(ScreensScene& game) {
  game.StartAt(5);
  game.driver().TapOn(RectOf(*game.screens().home.screen->m_Start));
  game.driver().StepSeconds(3);  // the bonus's video loads
  const data::BaseSkin* primary = data::DataManager::GetNextLockedSkinByUnlockMethod(SkinUnlockMethod::MysteryBox);
  data::DataManager::UnlockAndEquipSkin(*primary);
  ui::Canvas_MysteryCup& cup = *game.screens().mysteryCup;
  cup.SetupAndShow(primary, data::DataManager::GetNextLockedSkinByUnlockMethod(SkinUnlockMethod::MysteryBoxPlus));
  game.driver().StepSeconds(0.6f);
  return cup;
}

// On to the bonus offer.
void SlideOn(ScreensScene& game, ui::Canvas_MysteryCup& cup) {
  game.driver().TapOn(RectOf(*cup.m_GreatButton));
  game.driver().StepSeconds(0.5f);
}

// The panel's pieces, apart from each other and inside it, and the title above it in the safe area.
void ExpectPanelLaidOut(ui::Canvas_MysteryCup& cup, const RectTransform& panel, const std::string& context) {
  const RectTransform& safe = SafeAreaOf(cup.GetCanvas());
  const Rect inPanel = RectIn(safe, panel);
  // The title's ribbon, with its slab under it.
  Rect title = RectIn(safe, *RectTransform::Of(cup.m_MainContentPanel->Find("TitleRibbon")));
  title.y -= scene::UiKit::SLAB_DEPTH;
  title.height += scene::UiKit::SLAB_DEPTH;
  EXPECT_TRUE(Inside(title, {0, 0, safe.rect().width, safe.rect().height})) << context << ": " << Describe(title);
  EXPECT_LE(inPanel.y + inPanel.height, title.y) << context << ": the title sinks into the panel";
  struct Piece {
    std::string name;
    Rect rect;
  };
  std::vector<Piece> pieces;
  for (const char* name : {"Badge", "Body", "Skin"})
    pieces.push_back({name, RectIn(safe, *RectTransform::Of(panel.Find(name)))});
  for (const auto* b : panel.gameObject().GetComponentsInChildren<engine::ui::Button>())
    pieces.push_back({b->gameObject().name(), RectIn(safe, RectOf(*b))});
  for (const auto* b : panel.gameObject().GetComponentsInChildren<ui::PointerUpDownButton>())
    pieces.push_back({b->gameObject().name(), RectIn(safe, RectOf(*b))});
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_TRUE(Inside(pieces[i].rect, inPanel)) << context << ": " << pieces[i].name << " leaves the panel";
    for (std::size_t j = i + 1; j < pieces.size(); ++j)
      EXPECT_FALSE(Overlap(pieces[i].rect, pieces[j].rect))
          << context << ": " << pieces[i].name << " and " << pieces[j].name << " overlap";
  }
}

class MysteryCupLayoutRules : public ShapedLayoutRules<> {};

TEST_P(MysteryCupLayoutRules, BothPanelsKeepTheirPiecesApartInTheSafeArea) {
  ScreensScene game(TestName(), Size());
  const std::string size = Name();
  ui::Canvas_MysteryCup& cup = Open(game);
  ExpectButtonsPlaced(cup.GetCanvas(), "new skin " + size);
  ExpectPanelLaidOut(cup, *cup.m_PrimaryLidPanel, "new skin " + size);

  SlideOn(game, cup);
  ASSERT_TRUE(cup.m_SecondaryRewardButton->gameObject().activeInHierarchy()) << "the bonus's video is ready";
  ExpectButtonsPlaced(cup.GetCanvas(), "bonus " + size);
  ExpectPanelLaidOut(cup, *cup.m_SecondaryCupPanel, "bonus " + size);
}

INSTANTIATE_TEST_SUITE_P(Screens, MysteryCupLayoutRules, ::testing::ValuesIn(SCREEN_SHAPES), ShapeParamName);

TEST(MysteryCupLayoutTexts, BothPanelsTextsFitTheirBoxesInEveryLanguage) {
  ScreensScene game(TestName());
  ui::Canvas_MysteryCup& cup = Open(game);
  SlideOn(game, cup);
  ExpectTextsFit(game, cup.GetCanvas(), [] {});
}

}  // namespace
