// The in-game and home screens as built for the game, driven by touches on their real buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "scene/InGameLayout.h"
#include "scene/ScreensFixture.h"
#include "sdk/publisher/PublisherSdk.h"
#include "toolkit/localization/LocalizationEngine.h"
#include "ui/Canvas_Main.h"
#include "ui/IngredientDispenserButton.h"
#include "ui/LevelThumbnailGenerator.h"
#include "ui/LoseRecipeGauge.h"
#include "ui/SkinAccessButton.h"
#include "ui/TrashButton.h"
#include "ui/ValidationButton.h"

using namespace quorvin::mox;
using data::DataManager;
using engine::ui::RectTransform;
using sdk::publisher::PublisherSdk;

namespace {

// GoogleTest returns null from current_test_info() when no test is running, so this may only be
// called during a test. The fixture's member initialisers qualify, because GoogleTest builds the
// fixture after it has set the current test.
std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// The result of Of is dereferenced unchecked, so the component must sit on an object that has a
// RectTransform.
RectTransform& RectOf(const engine::Component& c) { return *RectTransform::Of(c.gameObject()); }

// Compares only the value of the first argument and ignores its key: Recorded("event",
// "app_home_show") matches an event whose first pair is {"id", "app_home_show"}. Calls without
// arguments are skipped before front() is reached.
bool Recorded(const std::string& call, const std::string& value) {
  for (const sdk::RecordedCall& c : PublisherSdk::Recorder().Calls())
    if (c.call == call && !c.args.empty() && c.args.front().second == value) return true;
  return false;
}

// Runs the real screens and counts the intents their buttons raise, so a test can tell a touch
// that reached its button from one that was blocked. GoogleTest builds a new fixture for each
// test, so the counters start at zero. The subscriptions are declared last and so destroyed first,
// while the counters their handlers write to, and the game, still exist.
struct InGameScreenTest : ::testing::Test {
  mox_test::ScreensScene game{TestName()};
  std::vector<std::string> poured;
  int stops = 0, trashes = 0, trashStops = 0, validations = 0;
  engine::SubscriptionBag intents;

  // The intents are static events, not members of one button, so a handler hears whichever button
  // raised them. Each handler captures this and only records: pours keep the ingredient's name in
  // order of arrival, the others just count.
  InGameScreenTest() {
    intents += ui::IngredientDispenserButton::OnIngredientDispenseIntent.Subscribe(
        [this](const data::Ingredient& i) { poured.push_back(i.name); });
    intents += ui::IngredientDispenserButton::OnIngredientStopDispenseIntent.Subscribe([this] { ++stops; });
    intents += ui::TrashButton::OnTrashIntent.Subscribe([this] { ++trashes; });
    intents += ui::TrashButton::OnStopTrashIntent.Subscribe([this] { ++trashStops; });
    intents += ui::ValidationButton::OnValidationIntent.Subscribe([this] { ++validations; });
  }

  engine::ui::UiHeadlessDriver& driver() { return game.driver(); }
  ui::Canvas_InGame& screen() { return game.inGame(); }
  RectTransform& Validate() { return *game.screens().inGame.validationButton; }
  RectTransform& Trash() { return *game.screens().inGame.trashButton; }
  // The part of a button that moves when pressed. The button needs a child named "Face", since the
  // lookup is dereferenced unchecked.
  RectTransform& Face(RectTransform& button) { return *RectTransform::Of(button.Find("Face")); }

  // Past the home screen, on a level without the first level's introduction.
  void PlayLevel(int level) {
    // The level is a zero-based index: PlayLevel(3) shows "Level 4". Start is tapped through the
    // driver, so the home screen closes the way it does for a player.
    game.StartAt(level);
    driver().TapOn(RectOf(*game.screens().home.screen->m_Start));
  }
};

TEST_F(InGameScreenTest, HomeScreenCoversAReadyInGameScreenUntilStartIsTapped) {
  game.StartAt(0);
  ui::Canvas_Main& home = *game.screens().home.screen;
  // Both canvases are enabled at once, so the tap on Validate below proves that the home screen
  // blocks the touch, not that the button is missing.
  EXPECT_TRUE(home.GetCanvas().enabled());
  EXPECT_TRUE(screen().GetCanvas().enabled());
  EXPECT_FALSE(screen().m_ThumbnailGenerator->gameObject().activeSelf()) << "the target stays out of sight";
  EXPECT_TRUE(Recorded("event", "app_home_show"));
  EXPECT_TRUE(Recorded("open", "banner"));

  driver().TapOn(Validate());
  EXPECT_EQ(validations, 0) << "the home screen takes the touch";

  driver().TapOn(RectOf(*home.m_Start));
  EXPECT_FALSE(home.gameObject().activeSelf());
  EXPECT_TRUE(Recorded("close", "mini_video"));
  EXPECT_TRUE(screen().m_ThumbnailGenerator->gameObject().activeSelf());
  // The first level opens with the target shown large, over a backdrop that takes touches.
  EXPECT_TRUE(screen().m_MatchThis->gameObject().activeSelf());
  EXPECT_FALSE(screen().m_hintButton->gameObject().activeSelf());
  // The same tap fails for a second reason now: the home screen is gone, but the introduction's
  // backdrop is up. Only the tap after the introduction may count, which is why validations ends
  // at exactly 1.
  driver().TapOn(Validate());
  EXPECT_EQ(validations, 0);

  // Long enough for the introduction to end and for the thumbnail to finish its way back; the
  // position and scale checks below need it at rest.
  driver().StepSeconds(4);
  EXPECT_FALSE(screen().m_MatchThis->gameObject().activeSelf());
  EXPECT_TRUE(screen().m_hintButton->gameObject().activeSelf()) << "shown after the introduction, ad or not";
  RectTransform& thumbnail = RectOf(*screen().m_ThumbnailGenerator);
  // Back where it rests, at its size.
  EXPECT_NEAR(thumbnail.localScale().x, scene::InGameLayout::THUMBNAIL_SCALE, 1e-3f);
  EXPECT_NEAR(thumbnail.anchoredPosition().x, scene::InGameLayout::THUMBNAIL.position.x, 0.01f);
  EXPECT_NEAR(thumbnail.anchoredPosition().y, scene::InGameLayout::THUMBNAIL.position.y, 0.01f);
  driver().TapOn(Validate());
  EXPECT_EQ(validations, 1);
}

TEST_F(InGameScreenTest, LaterLevelsStartWithoutTheIntroduction) {
  // Building the game may already have recorded calls. Clearing here leaves those made from
  // PlayLevel on for the exact comparison below.
  PublisherSdk::Recorder().Clear();
  auto before = std::chrono::system_clock::now();
  PlayLevel(5);
  std::vector<sdk::RecordedCall> starts;
  for (const sdk::RecordedCall& c : PublisherSdk::Recorder().Calls())
    if (c.call == "event" && c.args.front().second == "self_Start") starts.push_back(c);
  // Compares the whole list, so a missing, repeated or reordered start event fails. The one
  // carrying the level comes first, then the one carrying the start flag.
  EXPECT_EQ(starts, (std::vector<sdk::RecordedCall>{{"event", {{"id", "self_Start"}, {"level", "5"}}},
                                                    {"event", {{"id", "self_Start"}, {"start", "1"}}}}));
  // The extra millisecond lets a start time cut down to whole milliseconds pass, although it then
  // reads slightly earlier than the clock value taken before the level began.
  EXPECT_GE(DataManager::PlayerData().dateTime + std::chrono::milliseconds(1), before) << "the level's start time";
  EXPECT_FALSE(screen().m_MatchThis->gameObject().activeSelf());
  driver().TapOn(Validate());
  EXPECT_EQ(validations, 1);
}

TEST_F(InGameScreenTest, HeldDispenserButtonsPourUntilTheirFingersLift) {
  PlayLevel(6);  // milk and tea over berry juice and tapioca pearls
  // Slot takes the row, then the place in it, both from zero: milk is first in the upper row,
  // pearls second in the lower.
  RectTransform& milk = game.Slot(0, 0);
  RectTransform& pearls = game.Slot(1, 1);
  // Read before the press, as both the pressed offset and the return to rest are measured against
  // it.
  engine::Vec2 milkRest = Face(milk).anchoredPosition();

  // The last argument is the finger. Two different fingers hold two buttons at once, and each must
  // later end its own pour.
  driver().PressOn(milk, 0);
  driver().PressOn(pearls, 1);
  driver().Step();
  EXPECT_EQ(poured, (std::vector<std::string>{"Milk", "Tapioca Pearls"}));
  EXPECT_EQ(Face(milk).anchoredPosition(), (milkRest - engine::Vec2{0, 10})) << "the face sits on its slab";

  // A finger that slides off its button keeps pouring: the release still belongs to the button.
  driver().MoveTo({540, 300}, 1);
  driver().Step();
  EXPECT_EQ(stops, 0);
  driver().ReleaseAt({540, 300}, 1);
  driver().Step();
  EXPECT_EQ(stops, 1);
  driver().ReleaseOn(milk, 0);
  driver().Step();
  EXPECT_EQ(stops, 2);
  EXPECT_EQ(Face(milk).anchoredPosition(), milkRest);
  // Still one intent per press: holding a button over several frames, or sliding off it, raises no
  // further pour.
  EXPECT_EQ(poured.size(), 2u);
}

TEST_F(InGameScreenTest, TrashTurnsTheCupForAsLongAsItIsHeld) {
  PlayLevel(5);
  driver().PressOn(Trash());
  // Ten frames of holding must give a single trash intent, with the stop left until the finger
  // lifts.
  driver().StepFrames(10);
  EXPECT_EQ(trashes, 1);
  EXPECT_EQ(trashStops, 0);
  driver().ReleaseOn(Trash());
  driver().Step();
  EXPECT_EQ(trashStops, 1);
}

TEST_F(InGameScreenTest, ValidationTakesAFullTapOnTheButton) {
  PlayLevel(5);
  driver().PressOn(Validate());
  driver().Step();
  driver().MoveTo({540, 300});
  driver().ReleaseAt({540, 300});
  driver().Step();
  EXPECT_EQ(validations, 0) << "released away from the button";
  // A press given up outside the button must not leave it stuck: the next full tap counts, and
  // counts once.
  driver().TapOn(Validate());
  EXPECT_EQ(validations, 1);
}

TEST_F(InGameScreenTest, TheValidationLockKeepsEveryButtonStill) {
  PlayLevel(6);
  // The lock goes by name, so the same string has to be given to RemoveLock below.
  ui::UIController::AddLock("Validation");
  driver().TapOn(Validate());
  driver().TapOn(game.Slot(0, 1));
  driver().TapOn(Trash());
  EXPECT_EQ(validations, 0);
  EXPECT_TRUE(poured.empty());
  EXPECT_EQ(trashes, 0);

  ui::UIController::RemoveLock("Validation");
  // The same taps now work, which shows that the lock held them back. The exact counts also show
  // that the blocked touches were dropped and not replayed once the lock was lifted.
  driver().TapOn(Validate());
  driver().TapOn(game.Slot(0, 1));
  EXPECT_EQ(validations, 1);
  EXPECT_EQ(poured, std::vector<std::string>{"Tea"});
}

TEST_F(InGameScreenTest, TheLineUpFillsTheFirstRowThenTheSecond) {
  game.StartAt(5);
  const auto& all = DataManager::AllIngredients();
  // One line-up size and the number of buttons expected in each row.
  struct Case {
    std::size_t count;
    int first, second;
  };
  // Four split two and two, not three and one; five give three and two; six fill both rows. A
  // single ingredient and seven, one more than the six slots, both leave the two rows hidden.
  for (Case c : {Case{1, 0, 0}, Case{2, 2, 0}, Case{3, 3, 0}, Case{4, 2, 2}, Case{5, 3, 2}, Case{6, 3, 3},
                 Case{7, 0, 0}}) {
    data::IngredientList lineUp;
    // The line-up holds plain pointers to ingredients that DataManager keeps. The last case needs
    // at least seven of them, or at() throws.
    for (std::size_t i = 0; i < c.count; ++i) lineUp.push_back(all.at(i).get());
    screen().m_IngredientsUI->SetupIngredients(lineUp, false);
    // Runs on across both rows: with five ingredients the upper row takes 0 to 2 and the lower row
    // starts at lineUp[3].
    std::size_t next = 0;
    for (int r = 0; r < 2; ++r) {
      int shown = r == 0 ? c.first : c.second;
      EXPECT_EQ(game.Slot(r, 0).parent()->gameObject().activeSelf(), shown > 0) << c.count << " row " << r;
      for (int s = 0; s < shown; ++s) {
        RectTransform& slot = game.Slot(r, s);
        EXPECT_TRUE(slot.gameObject().activeInHierarchy()) << c.count << " row " << r << " slot " << s;
        auto& button = *slot.gameObject().GetComponent<ui::IngredientDispenserButton>();
        const data::Ingredient& ingredient = *lineUp[next++];
        // Compares addresses: the button must refer to the very ingredient in the line-up, not to
        // an equal copy.
        EXPECT_EQ(button.ActiveIngredient(), &ingredient);
        EXPECT_EQ(button.m_BackgroundTexture->color(), ingredient.UIPrimaryColor);
        EXPECT_EQ(button.m_Shadow->color(), ingredient.UISecondaryColor);
        // A fluid shows the scrolling water and a solid its picture, never both. The water is
        // switched by its object's active flag, the picture by its component's enabled flag, so
        // each check reads a different one.
        bool fluid = ingredient.IngredientType() == data::Ingredient::Type::Fluid;
        EXPECT_EQ(button.m_ScrollingWaterTexture->gameObject().activeSelf(), fluid) << ingredient.name;
        EXPECT_EQ(button.m_IngredientTexture->enabled(), !fluid) << ingredient.name;
      }
      // Left-over slots are checked only in a visible row. When the whole row is hidden, its
      // slots' own flags do not matter.
      for (int s = shown; s < 3 && shown > 0; ++s)
        EXPECT_FALSE(game.Slot(r, s).gameObject().activeSelf()) << c.count << " row " << r << " slot " << s;
    }
  }
}

TEST_F(InGameScreenTest, ABossSubLevelKeepsThePreviousLevelsBanners) {
  PlayLevel(3);  // an odd level index: the pink banner
  engine::GameObject& pink = *screen().m_TopBannerPink;
  EXPECT_TRUE(pink.activeSelf());
  EXPECT_FALSE(screen().m_TopBannerGreen->activeSelf());
  EXPECT_EQ(screen().m_LevelText->text(), "Level 4");
  EXPECT_TRUE(RectOf(*screen().m_SkinAccessButton).gameObject().activeSelf());

  // Index 4 is even and would read "Level 5". The pink banner and "Level 4" checked below
  // therefore prove that a boss set-up leaves the normal banner's contents alone.
  DataManager::PlayerData().Level = 4;
  game.SetupLevel(*DataManager::GetBossLevel(0)->Levels.at(0), true);
  driver().Step();
  EXPECT_TRUE(screen().m_TopBannerBoss->activeSelf());
  EXPECT_FALSE(screen().m_TopBannerNormal->activeSelf());
  EXPECT_EQ(screen().m_BossLevelText->text(), DataManager::PlayerData().DisplayedBossLevel());
  // activeSelf reads the object's own flag, whatever its parents do, so this can hold while the
  // normal banner is hidden.
  EXPECT_TRUE(pink.activeSelf());
  EXPECT_EQ(screen().m_LevelText->text(), "Level 4");
  EXPECT_TRUE(screen().m_SettingsButton->gameObject().activeSelf());
  EXPECT_TRUE(screen().m_Keys->activeSelf());
  EXPECT_FALSE(RectOf(*screen().m_SkinAccessButton).gameObject().activeSelf());

  // The boss banner pops in at half a second and shrinks away from two and a half.
  screen().Show(true);
  auto scale = [&] { return screen().m_RushHour->localScale().x; };
  // Counted from Show, the three samples fall at about 0.45 s, before the pop; 0.95 s, at full
  // size; and 2.95 s, after the shrink.
  driver().StepSeconds(0.45f);
  EXPECT_EQ(scale(), 0);
  driver().StepSeconds(0.5f);
  EXPECT_NEAR(scale(), 1, 0.01f);
  driver().StepSeconds(2);
  EXPECT_EQ(scale(), 0);
}

TEST_F(InGameScreenTest, TutorialLevelsHideSettingsKeysAndShop) {
  PlayLevel(1);
  EXPECT_FALSE(screen().m_SettingsButton->gameObject().activeSelf());
  EXPECT_FALSE(screen().m_Keys->activeSelf());
  EXPECT_FALSE(RectOf(*screen().m_SkinAccessButton).gameObject().activeSelf());
  DataManager::PlayerData().Level = 2;
  // Set up on the same screen, so this also checks that what the tutorial level hid is brought
  // back. Index 2 is even, hence the green banner.
  game.SetupLevel(*DataManager::GetLevel(2));
  EXPECT_TRUE(screen().m_SettingsButton->gameObject().activeSelf());
  EXPECT_TRUE(screen().m_Keys->activeSelf());
  EXPECT_TRUE(screen().m_TopBannerGreen->activeSelf());
}

TEST_F(InGameScreenTest, TheIceCubeButtonPopsInWithItsCaption) {
  PlayLevel(2);  // milk, tea, then the ice cube third in the first row
  engine::Transform& ice = game.Slot(0, 2);
  // The scale is zero as the level starts, so the button is active but cannot be seen until its
  // pop begins.
  EXPECT_EQ(ice.localScale().x, 0);
  driver().StepSeconds(1.1f);
  EXPECT_NEAR(ice.localScale().x, 1, 1e-3f);
  auto& button = *ice.gameObject().GetComponent<ui::IngredientDispenserButton>();
  engine::ui::Label& caption = *button.m_TutorialText;
  EXPECT_TRUE(caption.gameObject().activeSelf());
  EXPECT_EQ(caption.text(), "New: ice cubes!");
  // About 1.6 s in, the caption has risen but is still opaque; by about 2.9 s it has faded out.
  // The two alpha checks bracket the fade.
  driver().StepSeconds(0.5f);
  EXPECT_GT(RectOf(caption).anchoredPosition().y, 100) << "it floats up";
  EXPECT_EQ(caption.alpha(), 1);
  driver().StepSeconds(1.3f);
  EXPECT_EQ(caption.alpha(), 0);
}

TEST_F(InGameScreenTest, AValidationPreparesTheBadgeAndTheNextLevelPutsItAway) {
  PlayLevel(5);
  const data::Rank& rank = DataManager::GetRank(35);
  // The lose checkmark and the sad emoji expected below make sense only for a losing rank, so the
  // test stops here if grade 35 ever becomes a win.
  ASSERT_FALSE(rank.IsWin);
  const data::Level& played = *DataManager::GetLevel(5);
  // The level's own targets stand in for the player's drink. Grade and coins get different values,
  // 35 and 50, so a mix-up between them would show in LastResult.
  game.flow().StartValidation(rank, played.GetTargetProportions(), 35, 50);
  ui::ValidationPresenter& result = game.validation();
  EXPECT_EQ(result.m_RankText->text(), rank.Text);
  EXPECT_EQ(result.m_RankText->color(), rank.Color);
  EXPECT_EQ(result.m_RankMention->text(), nimbrel::localization::LocalizationEngine::GetText(rank.Mention));
  EXPECT_EQ(result.m_ThumbnailValidationMark->sprite(), result.m_LoseCheckmark);
  ASSERT_NE(result.m_RankEmoji->sprite(), nullptr);
  EXPECT_EQ(result.m_RankEmoji->sprite()->name(), "EmojiSad");
  // The whole result reaches the presenter, not the rank alone.
  EXPECT_EQ(result.LastResult().rank.Text, rank.Text);
  EXPECT_EQ(result.LastResult().grade, 35);
  EXPECT_EQ(result.LastResult().coins, 50);
  EXPECT_EQ(result.LastResult().userProportions, played.GetTargetProportions());

  // What the cup's scan does with them; the next level puts them back.
  result.m_Rank->gameObject().SetActive(true);
  // Moves the badge off its resting place; without this the position check after the next set-up
  // would pass even if nothing were put back.
  result.m_Rank->SetAnchoredPosition({0, 0});
  result.m_ThumbnailValidationMark->gameObject().SetActive(true);
  DataManager::PlayerData().Level = 6;
  game.SetupLevel(*DataManager::GetLevel(6));
  EXPECT_FALSE(result.m_Rank->gameObject().activeSelf());
  EXPECT_EQ(result.m_Rank->anchoredPosition(), scene::InGameLayout::RANK.position);
  EXPECT_FALSE(result.m_ThumbnailValidationMark->gameObject().activeSelf());
}

TEST_F(InGameScreenTest, TheShopButtonSlidesAwayAtTheFirstPourUntilTheNextLevel) {
  PlayLevel(6);
  RectTransform& shop = RectOf(*screen().m_SkinAccessButton);
  // Taken before the pour, as the base for both the slide and the return.
  engine::Vec2 rest = shop.anchoredPosition();
  driver().PressOn(game.Slot(0, 0));
  driver().StepSeconds(0.1f);
  EXPECT_LT(shop.anchoredPosition().x, rest.x) << "sliding to the left";
  driver().ReleaseOn(game.Slot(0, 0));
  driver().StepSeconds(0.4f);
  EXPECT_FALSE(shop.gameObject().activeSelf());
  // Once hidden, the button is already back at its resting place, so the next level only has to
  // show it again.
  EXPECT_EQ(shop.anchoredPosition(), rest);

  DataManager::PlayerData().Level = 7;
  game.SetupLevel(*DataManager::GetLevel(7));
  EXPECT_TRUE(shop.gameObject().activeSelf());
}

// The hint is a rewarded ad: the default channel pays it at once.
TEST_F(InGameScreenTest, TheHintShowsOneGaugeColumnUpToThreeTargetsAndTwoAbove) {
  // A level, whether it needs the second column, and the panel's left and right padding expected
  // for it.
  struct Case {
    int level;
    bool twoColumns;
    float left, right;
  };
  sdk::publisher::PublisherSdk::SetChannel("common");  // the hint comes at once, without its video
  PlayLevel(3);
  driver().StepSeconds(3);  // the hint's ad loads
  for (Case c : {Case{3, false, 100, 140}, Case{8, true, 23, 23}}) {
    DataManager::PlayerData().Level = c.level;
    const data::Level& level = *DataManager::GetLevel(c.level);
    game.SetupLevel(level);
    screen().Show();
    // Stops the test if the hint is not on offer, since the tap would open nothing and the gauge
    // checks below would mean nothing.
    ASSERT_TRUE(screen().m_hintButton->gameObject().activeSelf()) << c.level;
    driver().TapOn(RectOf(*screen().m_hintButton));
    driver().Step();

    engine::ui::HorizontalLayoutGroup& panel = *screen().m_RecipeGaugeColumns;
    ASSERT_TRUE(panel.gameObject().activeSelf()) << c.level;
    EXPECT_EQ(panel.transform().GetChild(1)->gameObject().activeSelf(), c.twoColumns) << c.level;
    EXPECT_EQ(panel.padding().left, c.left) << c.level;
    EXPECT_EQ(panel.padding().right, c.right) << c.level;
    data::IngredientProportions targets = level.GetTargetProportions();
    // Ties the table to the level data: if a level's number of targets changes across the limit of
    // three, this fails and points at the case, not the layout.
    EXPECT_EQ(targets.size() > 3, c.twoColumns);
    std::vector<ui::LoseRecipeGauge*> gauges = panel.gameObject().GetComponentsInChildren<ui::LoseRecipeGauge>();
    // Shared by both loops: the first uses one gauge per target, the second goes on from the first
    // unused gauge. With two targets, gauges 0 and 1 are filled and the rest, from 2 on, must be
    // transparent.
    std::size_t i = 0;
    for (const auto& [ingredient, share] : targets) {
      ui::LoseRecipeGauge& gauge = *gauges.at(i++);
      EXPECT_EQ(gauge.gameObject().GetComponent<engine::ui::CanvasGroup>()->alpha(), 1) << c.level;
      EXPECT_FLOAT_EQ(gauge.m_PlayerFill->fillAmount(), share) << c.level << " " << ingredient->name;
      // The arrow stands at the end of the fill: a share of 0.25 on a gauge 400 wide puts it at x
      // = 100.
      EXPECT_NEAR(gauge.m_ArrowTransform->anchoredPosition().x, gauge.m_Gauge->rect().width * share, 0.01f);
    }
    for (; i < gauges.size(); ++i)
      EXPECT_EQ(gauges[i]->gameObject().GetComponent<engine::ui::CanvasGroup>()->alpha(), 0) << c.level;
  }
  // Hiding the screen must also close the hint panel, which the last case left open.
  screen().Hide();
  EXPECT_FALSE(screen().m_RecipeGaugeColumns->gameObject().activeSelf());
}

}  // namespace
