// The chest room's layout rules, on the room as a visit shows it: the column of title, best prize,
// keys, chests and offers keeps its pieces apart inside the safe area and clear of the banner, on
// every screen shape, and every text fits its box in every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreensFixture.h"
#include "scene/UiKit.h"
#include "scene/support/LayoutChecks.h"
#include "sdk/publisher/PublisherSdk.h"
#include "ui/Canvas_ChestRoom.h"
#include "ui/Canvas_Main.h"
#include "ui/ChestRoomButton.h"
#include "ui/PointerUpDownButton.h"
#include "ui/UIController.h"

using namespace quorvin::mox;
using namespace mox_test::layout_checks;
using mox_test::ScreenSize;
using mox_test::ScreensScene;

namespace {

struct ChestRoomVisit {
  ScreensScene& game;
  ui::Canvas_ChestRoom& room = *game.screens().chestRoom;

  explicit ChestRoomVisit(ScreensScene& g) : game(g) {
    sdk::publisher::PublisherSdk::SetChannel("common");  // more keys come without a video
    game.StartAt(6);
    game.driver().TapOn(RectOf(*game.screens().home.screen->m_Start));
    game.driver().StepSeconds(3);  // the rewarded videos load
    game.flow().GameToChestRoom();
    Settle();
  }
  void Settle() {
    game.driver().StepUntil([] { return !ui::UIController::IsLocked(); }, 600);
    game.driver().StepSeconds(3);  // the offers have come up
  }
  // Spends the batch's three keys on the first closed chests.
  void OpenThree() {
    int opened = 0;
    for (ui::ChestRoomButton* chest : room.Buttons())
      if (opened < 3 && !chest->Claimed()) {
        game.driver().TapOn(RectOf(*chest));
        ++opened;
      }
    Settle();
  }
  const RectTransform& Safe() { return SafeAreaOf(room.GetCanvas()); }
};

class ChestRoomLayoutRules : public ShapedLayoutRules<> {};

// Each offer in turn: more keys with the decline under it, and at last the way on.
TEST_P(ChestRoomLayoutRules, ThePiecesStandApartInTheSafeAreaAboveTheBanner) {
  ScreensScene game(TestName(), Size());
  ChestRoomVisit visit(game);
  const std::string size = Name();
  ui::Canvas_ChestRoom& room = visit.room;

  // The column, top to bottom: the title's pill with its slab under it, the best prize's caption,
  // the prize, the chests, and under them the keys while chests are to open, then the offer and
  // its decline.
  const RectTransform& safe = visit.Safe();
  const RectTransform& preview = RectOf(*room.m_BestRewardGroup);
  Rect title = RectIn(safe, *RectTransform::Of(room.transform().Find("SafeArea/Title")));
  title.y -= scene::UiKit::SLAB_DEPTH;
  title.height += scene::UiKit::SLAB_DEPTH;
  struct Piece {
    const char* name;
    Rect rect;
  };
  const auto expectStacked = [&](const std::vector<Piece>& column) {
    for (std::size_t i = 0; i + 1 < column.size(); ++i) {
      // The caption rides on the prize's top edge: it only keeps clear of what is above it.
      const std::size_t below = i == 1 ? i + 2 : i + 1;
      EXPECT_LE(column[below].rect.y + column[below].rect.height, column[i].rect.y)
          << size << ": the " << column[below].name << " reaches up into the " << column[i].name << ": "
          << Describe(column[below].rect) << " under " << Describe(column[i].rect);
    }
    // The column uses the screen's height: no wide empty band under it, above the banner's strip.
    const float band = column.back().rect.y - AboveBanner(safe).y;
    EXPECT_LE(band, EMPTY_BAND * safe.rect().height)
        << size << ": " << band << " units empty under the " << column.back().name;
  };
  const std::vector<Piece> top = {
      {"title", title},
      {"best prize caption", RectIn(safe, *RectTransform::Of(preview.Find("Caption")))},
      {"best prize", RectIn(safe, preview)},
      {"chests", RectIn(safe, *RectTransform::Of(room.m_ChestGrid))},
  };

  ExpectButtonsPlaced(room.GetCanvas(), "the chests " + size);
  std::vector<Piece> chests = top;
  chests.push_back({"keys", RectIn(safe, *RectTransform::Of(room.m_KeysHolder))});
  expectStacked(chests);

  visit.OpenThree();
  ASSERT_GT(RectIn(visit.Safe(), RectOf(*room.m_NoThanksButton)).width, 1) << "the offers are up";
  ExpectButtonsPlaced(room.GetCanvas(), "more keys " + size);
  std::vector<Piece> offers = top;
  offers.push_back({"more keys", RectIn(safe, RectOf(*room.m_WatchAdButton))});
  offers.push_back({"no thanks", RectIn(safe, RectOf(*room.m_NoThanksButton))});
  expectStacked(offers);

  for (int batch = 1; batch < ui::Canvas_ChestRoom::BATCH_COUNT; ++batch) {
    game.driver().TapOn(RectOf(*room.m_WatchAdButton));
    visit.Settle();
    visit.OpenThree();
  }
  ASSERT_GT(RectIn(safe, RectOf(*room.m_NextButton)).width, 1) << "the way on is up";
  ExpectButtonsPlaced(room.GetCanvas(), "the way on " + size);
}

INSTANTIATE_TEST_SUITE_P(Screens, ChestRoomLayoutRules, ::testing::ValuesIn(SCREEN_SHAPES), ShapeParamName);

// With the chests' coins and the prize's tick showing.
TEST(ChestRoomLayoutTexts, TheRoomsTextsFitTheirBoxesInEveryLanguage) {
  ScreensScene game(TestName());
  ChestRoomVisit visit(game);
  visit.OpenThree();
  ExpectTextsFit(game, visit.room.GetCanvas(), [] {});
}

}  // namespace
