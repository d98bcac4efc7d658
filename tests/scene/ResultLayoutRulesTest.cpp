// The win and lose screens' layout rules on every screen shape: their buttons apart in the safe area
// and above the banner, a lone way on in the middle of its row, texts inside their boxes in every
// language, and on the lose screen the pictures clear of the machine and every verdict clear of the
// next gauge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/GameSceneTest.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/FluidDispenser.h"
#include "scene/ScreensFixture.h"
#include "scene/support/LayoutChecks.h"
#include "ui/Canvas_Lose.h"
#include "ui/Canvas_Win.h"
#include "ui/LevelThumbnailGenerator.h"
#include "ui/LoseRecipeGauge.h"
#include "ui/ValidationButton.h"

using namespace quorvin::mox;
using namespace mox_test::layout_checks;

namespace {

struct Shape {
  const char* name;
  int width, height;
};
const Shape SHAPES[] = {{"9x16", 720, 1280}, {"9x19_5", 1440, 3200}, {"3x4", 1536, 2048}};

// The level played validated with `grade` as the game controller does it, the end screen at rest.
// Without `videos` the validation comes before the rewarded videos have loaded.
void EndLevel(mox_test::ScreensScene& game, float grade, bool videos) {
  game.driver().TapOn(RectOf(*game.screens().home.screen->m_Start));
  if (videos) game.driver().StepSeconds(2.5f);
  data::PlayerData& record = data::DataManager::PlayerData();
  const int index = record.Level;
  const data::Level& level = *data::DataManager::GetLevel(index);
  const data::Rank& rank = data::DataManager::GetRank(grade);
  data::IngredientProportions poured;
  for (const auto& [ingredient, share] : level.GetTargetProportions()) poured.TryInsert(ingredient, share * 0.6f);
  game.flow().StartValidation(rank, poured, grade, data::DataManager::GetGold(grade));
  if (rank.IsWin) record.NextLevel();
  game.flow().StartRoutine(game.flow().ToEndScreen(level, rank.IsWin, grade, poured, false, index));
  game.driver().StepSeconds(9);
}

struct EndScreen {
  bool win;
  bool videos;
  Shape shape;
};

std::vector<EndScreen> EndScreens() {
  std::vector<EndScreen> out;
  for (const Shape& shape : SHAPES)
    for (bool win : {true, false})
      for (bool videos : {true, false}) out.push_back({win, videos, shape});
  return out;
}

class EndScreenLayoutRules : public ::testing::TestWithParam<EndScreen> {};

TEST_P(EndScreenLayoutRules, ButtonsApartInTheSafeAreaALoneWayOnCentredAndTextsInTheirBoxes) {
  const EndScreen end = GetParam();
  mox_test::ScreensScene game(TestName(), {end.shape.width, end.shape.height});
  game.StartAt(end.win ? 1 : 8);
  EndLevel(game, end.win ? 92 : 46, end.videos);
  const engine::ui::Canvas& canvas =
      end.win ? game.screens().win.screen->GetCanvas() : game.screens().lose.screen->GetCanvas();
  const std::string context = std::string(end.win ? "win " : "lose ") + end.shape.name;
  ExpectButtonsPlaced(canvas, context);
  const std::vector<Placed_> buttons = ActiveButtons(canvas);
  ASSERT_EQ(buttons.size(), end.videos ? 2u : 1u) << context << ": the way on, and the video beside it when loaded";
  if (!end.videos) {
    const float middle = SafeAreaOf(canvas).rect().width / 2;
    EXPECT_NEAR(buttons[0].rect.x + buttons[0].rect.width / 2, middle, 1) << context << ": " << buttons[0].name;
  }
  if (end.videos && end.shape.width == SHAPES[0].width) ExpectTextsFit(game, canvas, [] {});
}

INSTANTIATE_TEST_SUITE_P(Screens, EndScreenLayoutRules, ::testing::ValuesIn(EndScreens()),
                         [](const ::testing::TestParamInfo<EndScreen>& paramInfo) {
                           const EndScreen& e = paramInfo.param;
                           return std::string(e.win ? "Win" : "Lose") + "_" + e.shape.name + (e.videos ? "" : "_NoVideo");
                         });

// The whole game, so the machine stands where the main camera shows it.
struct LoseLayoutRules : mox_test::GameSceneTest {
  // The machine's picture in `safe`'s units, from its lower left corner.
  Rect Machine(const RectTransform& safe) const {
    const engine::Transform& dispenser = game.dispenser->transform();
    const Rect picture = dispenser.gameObject().GetComponent<engine::SpriteRenderer>()->LocalBounds();
    Vec2 low, high;
    EXPECT_TRUE(safe.WorldToLocalPoint(dispenser.TransformPoint({picture.x, picture.y, 0}).xy(), low));
    EXPECT_TRUE(
        safe.WorldToLocalPoint(dispenser.TransformPoint({picture.x + picture.width, picture.y + picture.height, 0}).xy(),
                               high));
    const Vec2 origin = safe.rect().Min();
    return {low.x - origin.x, low.y - origin.y, high.x - low.x, high.y - low.y};
  }
};

TEST_F(LoseLayoutRules, ThePicturesStandClearOfTheMachineAndEveryVerdictClearOfTheNextGauge) {
  for (const Shape& shape : SHAPES) {
    SCOPED_TRACE(shape.name);
    screenWidth = shape.width;
    screenHeight = shape.height;
    StartGame(Shipped(), [](PlayerData& record) { record.Level = 8; });  // four ingredients: two columns
    LeaveHome();
    Validate();  // an empty cup: every gauge says too little
    ui::Canvas_Lose& lose = *game.lose;
    const RectTransform& safe = SafeAreaOf(lose.GetCanvas());
    const Rect machine = Machine(safe);
    const Rect area{0, 0, safe.rect().width, safe.rect().height};
    for (const RectTransform* picture : {RectTransform::Of(lose.m_Cup->gameObject()), &RectOf(*lose.m_CopyThumbnail)}) {
      const Rect at = RectIn(safe, *picture);
      EXPECT_FALSE(Overlap(at, machine)) << picture->gameObject().name() << " at " << Describe(at) << " covers "
                                         << Describe(machine);
      EXPECT_TRUE(Inside(at, area)) << picture->gameObject().name() << " at " << Describe(at);
    }

    const Rect panel = RectIn(safe, RectOf(*lose.m_RecipeGaugeColumns));
    std::vector<const ui::LoseRecipeGauge*> gauges;
    for (const ui::LoseRecipeGauge* g : lose.m_RecipeGaugeColumns->gameObject().GetComponentsInChildren<ui::LoseRecipeGauge>())
      gauges.push_back(g);
    int captions = 0;
    for (const ui::LoseRecipeGauge* gauge : gauges) {
      if (!gauge->m_CheckMarkText->gameObject().activeInHierarchy()) continue;
      ++captions;
      const Rect caption = RectIn(safe, RectOf(*gauge->m_CheckMarkText));
      EXPECT_TRUE(Inside(caption, panel)) << gauge->gameObject().name() << ": " << Describe(caption);
      for (const ui::LoseRecipeGauge* other : gauges) {
        if (other == gauge) continue;
        EXPECT_FALSE(Overlap(caption, RectIn(safe, RectOf(*other))))
            << gauge->gameObject().name() << "'s verdict touches " << other->gameObject().name();
      }
    }
    EXPECT_GE(captions, 4);
  }
}

}  // namespace
