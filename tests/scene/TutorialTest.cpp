// The tutorials in the whole game scene, driven through the real buttons: the scripted level
// tutorials with the dispensers and their buttons, a validation that ends them early, and the
// mask, arrow and exclusive touch that the scripts use.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/support/GameSceneTest.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/FluidDispenser.h"
#include "scene/Palette.h"
#include "scene/ScreensFixture.h"
#include "support/ColorNear.h"
#include "ui/Canvas_SkinMenu.h"
#include "ui/IngredientDispenserButton.h"
#include "ui/SkinAccessButton.h"
#include "ui/TutorialManager.h"
#include "ui/UIController.h"
#include "ui/ValidationButton.h"

using namespace quorvin::mox;
using engine::ui::RectTransform;
using ui::TutorialManager;

namespace {

// Starts the whole game scene and plays it through its buttons, then reads the outcome from
// TutorialManager, the stored player record and the rendered pixels. TutorialTest holds the shared
// lookups and probes, and the level, picture and shop fixtures build on it. TutorialToolsTest
// stands apart: it runs the screens scene and calls the manager's mask and touch functions
// directly. The usual path is to start the game, leave the home screen, wait until the arrow
// stands on the expected anchor, and only then press. That wait matters because the arrow, the
// mask and the touch lock are shared static state that changes over frames.
constexpr float HOLE_RISE = 0.95f;  // world units between a dispenser button and its hole

struct TutorialTest : mox_test::GameSceneTest {
  // The search runs afresh on each call and takes only a button that has an ingredient, has the
  // right one and is active in the hierarchy. It can therefore succeed only once the level has set
  // up its dispensers. With no match it throws with the ingredient's name, so a wrong test
  // parameter shows up by name.
  ui::IngredientDispenserButton& Button(const std::string& ingredient) {
    for (auto* b : app->engine().scene().FindObjectsOfType<ui::IngredientDispenserButton>())
      if (b->ActiveIngredient() && b->ActiveIngredient()->name == ingredient && b->gameObject().activeInHierarchy())
        return *b;
    throw std::out_of_range("no button pours " + ingredient);
  }
  RectTransform& ValidateButton() {
    return RectTransform::Ensure(app->engine().scene().FindObjectOfType<ui::ValidationButton>()->gameObject());
  }
  // The arrow stands on an anchor of that button.
  static bool ArrowOn(const engine::Transform& button) {
    // The anchor is null while no arrow is shown, which counts as "not on this button". The anchor
    // itself sits one level below the button, hence the comparison with its parent.
    const engine::Transform* anchor = TutorialManager::ArrowAnchor();
    return anchor && anchor->parent() == &button;
  }
  static bool ArrowOn(const ui::IngredientDispenserButton& button) {
    return TutorialManager::ArrowAnchor() == button.m_TutorialArrowAnchor;
  }
  // Looked up in the current scene on each call and not kept, because a test may start the game
  // more than once and must then reach the manager of the newest scene.
  static TutorialManager& Manager() { return *engine::Scene::Current()->FindObjectOfType<TutorialManager>(); }
  // The caption counts as shown only while the arrow has an anchor, so the caption's own active
  // flag is not consulted when there is no arrow.
  static bool HoldTextShown() { return TutorialManager::ArrowAnchor() && Manager().m_HoldText->activeInHierarchy(); }
  static engine::Vec2 Hole() { return Manager().m_Hole->position().xy(); }
  static void ExpectNear(engine::Vec2 a, engine::Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
  }
  // The subscription is declared after the counter it refers to, so it is destroyed first. Pieces
  // made before or after play() are not in the result, so whatever should be counted, waiting
  // included, has to happen inside the callback.
  int CountWhile(const std::function<void()>& play) {
    int pieces = 0;
    engine::Subscription counting = FluidDispenser::OnIngredientDispensed.Subscribe([&pieces] { ++pieces; });
    play();
    return pieces;
  }
};

struct Step {
  const char* ingredient;
  int pieces;  // made while the button is held: the press's own piece and the step's count
};
struct LevelTutorial {
  const char* name;
  int level;
  std::vector<Step> steps;
};

// WithParamInterface adds only GetParam(); the test base class already comes in through
// TutorialTest, so TestWithParam would bring in a second one.
class LevelTutorialTest : public TutorialTest, public ::testing::WithParamInterface<LevelTutorial> {};

TEST_P(LevelTutorialTest, PointsAtEachDispenserThenAtValidateAndEndsWithTheValidation) {
  const LevelTutorial& tutorial = GetParam();
  StartGame(Shipped(), [&](PlayerData& r) { r.Level = tutorial.level; });
  // Taken before LeaveHome starts the tutorial, so the tutorial's own handler is not part of the
  // baseline that the last check compares with.
  const std::size_t validationHandlers = ui::ValidationButton::OnValidationIntent.HandlerCount();
  LeaveHome();
  ASSERT_TRUE(TutorialManager::IsTutorialActive());

  for (const Step& step : tutorial.steps) {
    SCOPED_TRACE(step.ingredient);
    ui::IngredientDispenserButton& button = Button(step.ingredient);
    // Fatal on failure, because every check below presumes that this step has begun.
    ASSERT_TRUE(StepUntil([&] { return ArrowOn(button); }, 10));
    EXPECT_TRUE(button.PendingTutorial());
    EXPECT_TRUE(HoldTextShown());
    // A dispenser's hole is centred above its button: with the button at y = -3, the hole is
    // expected at y = -2.05, within 0.001.
    ExpectNear(Hole(), button.transform().position().xy() + engine::Vec2{0, HOLE_RISE});
    EXPECT_TRUE(StepUntil(TutorialManager::IsMaskShown, 2));

    RectTransform& rect = RectTransform::Ensure(button.gameObject());
    const int pieces = CountWhile([&] {
      // The press takes effect when a frame runs, so the arrow and the mask are looked at only
      // after the Step that follows.
      driver->PressOn(rect);
      driver->Step();
      EXPECT_EQ(TutorialManager::ArrowAnchor(), nullptr) << "the finger is guide enough";
      EXPECT_FALSE(TutorialManager::IsMaskShown());
      EXPECT_TRUE(StepUntil([&] { return !button.PendingTutorial(); }, 12));
      // This extra second lies inside the counted callback. A dispenser that went on pouring after
      // its step was complete would push the count above step.pieces.
      driver->StepSeconds(1);  // still held
    });
    EXPECT_EQ(pieces, step.pieces) << "the dispenser stops by itself";
    EXPECT_FALSE(button.PendingTutorial());
    // The release comes after the count and the pending check, which shows that the step finished
    // while the finger was still down. The next step then starts with nothing pressed.
    driver->ReleaseOn(rect);
    driver->Step();
  }

  ASSERT_TRUE(StepUntil([&] { return ArrowOn(ValidateButton()); }, 1));
  EXPECT_FALSE(HoldTextShown());
  // Unlike a dispenser's hole, this one is centred on the button itself, with no HOLE_RISE added.
  ExpectNear(Hole(), ValidateButton().position().xy());
  driver->StepSeconds(0.6f);
  EXPECT_TRUE(TutorialManager::IsMaskShown());
  Validate();
  EXPECT_FALSE(TutorialManager::IsTutorialActive());
  EXPECT_FALSE(TutorialManager::IsMaskShown());
  EXPECT_EQ(TutorialManager::ArrowAnchor(), nullptr);
  EXPECT_TRUE(game.gameController->LastValidation()->rank.IsWin);
  EXPECT_EQ(ui::ValidationButton::OnValidationIntent.HandlerCount(), validationHandlers)
      << "a later validation runs nothing of the ended tutorial";
}

// Each count is one more than the step asks for, because the press makes a piece of its own: 17
// pearls are 1 + 16, 201 of milk are 1 + 200, and 101 are 1 + 100. The level is the index stored
// in the record, so the first level is 0. The name becomes part of the test's name and so may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Levels, LevelTutorialTest,
                         ::testing::Values(LevelTutorial{"FirstLevel", 0, {{"Tapioca Pearls", 17}, {"Milk", 201}}},
                                           LevelTutorial{"SecondLevel", 1, {{"Milk", 101}, {"Tea", 101}}}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(TutorialTest, AnEarlyValidationKillsTheFirstLevelTutorialOnce) {
  StartGame();
  const std::size_t validationHandlers = ui::ValidationButton::OnValidationIntent.HandlerCount();
  LeaveHome();
  ui::IngredientDispenserButton& topping = Button("Tapioca Pearls");
  ASSERT_TRUE(StepUntil([&] { return ArrowOn(topping); }, 10));
  int killed = 0;
  engine::Subscription onKill = TutorialManager::OnTutorialKilled.Subscribe([&killed] { ++killed; });

  Validate();
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(TutorialManager::IsTutorialActive());
  EXPECT_FALSE(topping.PendingTutorial()) << "the button forgets its tutorial";
  EXPECT_EQ(TutorialManager::ArrowAnchor(), nullptr);
  EXPECT_FALSE(TutorialManager::IsMaskShown()) << "the mask's pending fade-in was stopped too";
  // The test still holds onKill here, yet no handler is left: killing the tutorial also empties
  // the event's list of handlers.
  EXPECT_EQ(TutorialManager::OnTutorialKilled.HandlerCount(), 0u);
  EXPECT_EQ(ui::ValidationButton::OnValidationIntent.HandlerCount(), validationHandlers);

  // Subscribed again because the kill above dropped the first handler. The idle KillTutorial below
  // must neither call this one, so killed stays 1, nor remove it, so one handler remains.
  onKill = TutorialManager::OnTutorialKilled.Subscribe([&killed] { ++killed; });
  TutorialManager::KillTutorial();
  EXPECT_EQ(killed, 1) << "with no tutorial running nothing is raised";
  EXPECT_EQ(TutorialManager::OnTutorialKilled.HandlerCount(), 1u);
}

TEST_F(TutorialTest, ReleasingThePointedButtonBringsTheArrowBackAtOnceAndTheMaskLater) {
  StartGame();
  LeaveHome();
  ui::IngredientDispenserButton& topping = Button("Tapioca Pearls");
  ASSERT_TRUE(StepUntil([&] { return ArrowOn(topping); }, 10));
  RectTransform& rect = RectTransform::Ensure(topping.gameObject());
  driver->PressOn(rect);
  driver->StepFrames(3);
  EXPECT_EQ(TutorialManager::ArrowAnchor(), nullptr);
  driver->ReleaseOn(rect);
  driver->Step();
  EXPECT_TRUE(ArrowOn(topping));
  EXPECT_TRUE(HoldTextShown());
  // The two waits bracket the mask's return: still hidden about 1.4 s after the release, shown by
  // about 1.6 s. The arrow needed only the single frame above.
  driver->StepSeconds(1.4f);
  EXPECT_FALSE(TutorialManager::IsMaskShown());
  driver->StepSeconds(0.2f);
  EXPECT_TRUE(TutorialManager::IsMaskShown());
  EXPECT_TRUE(topping.PendingTutorial());
}

// The manager's tools on the screens alone.
struct TutorialToolsTest : ::testing::Test {
  mox_test::ScreensScene game{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  TutorialManager& manager() { return *game.screens().tutorial; }
  // IsMaskShown turns true as soon as the fade begins; the alpha tells how far the fade has come.
  float HoleAlpha() { return manager().m_Hole->gameObject().GetComponent<engine::ui::CanvasGroup>()->alpha(); }
  void Play() {
    game.StartAt(2);
    game.driver().TapOn(*RectTransform::Of(game.screens().home.screen->m_Start->gameObject()));
  }
};

TEST_F(TutorialToolsTest, TheMaskFadesInAfterItsDelayUnlessHiddenFirst) {
  Play();
  TutorialManager::ShowMaskAfter(1.5f);
  game.driver().StepSeconds(1.4f);
  // Hidden 0.1 s before the mask is due, so this has to cancel a pending show and not merely hide
  // a visible mask.
  TutorialManager::HideMask();
  bool everShown = false;
  // Checked after each frame and not once at the end, so that a mask which appears briefly and
  // goes again is caught too.
  for (int i = 0; i < 180; ++i) {
    game.driver().Step();
    everShown |= TutorialManager::IsMaskShown();
  }
  EXPECT_FALSE(everShown);

  TutorialManager::ShowMaskAfter(1.5f);
  // The delay of 1.5 s falls between 1.45 and 1.55 s. The alpha is then read roughly 0.05 s into
  // the fade, while it is still below 0.2, and 0.8 s later it has reached 1.
  game.driver().StepSeconds(1.45f);
  EXPECT_FALSE(TutorialManager::IsMaskShown());
  game.driver().StepSeconds(0.1f);
  EXPECT_TRUE(TutorialManager::IsMaskShown());
  EXPECT_LT(HoleAlpha(), 0.2f) << "it fades in";
  game.driver().StepSeconds(0.8f);
  EXPECT_FLOAT_EQ(HoleAlpha(), 1);
  TutorialManager::HideMask();
  EXPECT_FALSE(TutorialManager::IsMaskShown());
}

TEST_F(TutorialToolsTest, OnlyTheExclusiveElementTakesTouches) {
  Play();
  int validations = 0, accesses = 0;
  engine::SubscriptionBag intents;
  intents += ui::ValidationButton::OnValidationIntent.Subscribe([&] { ++validations; });
  intents += ui::SkinAccessButton::OnAccessIntent.Subscribe([&] { ++accesses; });
  RectTransform& validate = *game.screens().inGame.validationButton;
  RectTransform& shop = *manager().m_ShopButton;
  // This is the premise for the check that a group gets added: were there one already, the test
  // would prove nothing about the missing case.
  ASSERT_EQ(validate.gameObject().GetComponent<engine::ui::CanvasGroup>(), nullptr);

  TutorialManager::SetAsExclusiveRaycastable(validate);
  auto* validateGroup = validate.gameObject().GetComponent<engine::ui::CanvasGroup>();
  ASSERT_NE(validateGroup, nullptr) << "a group is added where there is none";
  EXPECT_TRUE(validateGroup->ignoreParentGroups());
  TutorialManager::SetAsExclusiveRaycastable(shop);
  EXPECT_FALSE(validateGroup->ignoreParentGroups()) << "the first element is released";
  EXPECT_TRUE(ui::UIController::IsLocked());

  // The shop button is now the exclusive element and validate has lost its exemption, so a tap on
  // it raises no intent.
  game.driver().TapOn(validate);
  EXPECT_EQ(validations, 0);

  TutorialManager::RemoveExclusiveRaycastability();
  EXPECT_FALSE(ui::UIController::IsLocked());
  TutorialManager::RemoveExclusiveRaycastability();  // harmless
  EXPECT_FALSE(ui::UIController::IsLocked());
  // The same tap counts once the lock is gone, which shows that the lock, and not a missed button,
  // kept the earlier count at 0.
  game.driver().TapOn(validate);
  EXPECT_EQ(validations, 1);

  TutorialManager::SetAsExclusiveRaycastable(shop);
  game.driver().TapOn(shop);  // last: it leaves for the shop
  EXPECT_EQ(accesses, 1);
}

}  // namespace

namespace {

using Language = nimbrel::localization::LocalizationEngine::Language;

// The tolerance is 16 steps of 255, about 0.063, so small differences in drawing do not fail the
// comparison.
bool Near(engine::Color a, engine::Color b) { return mox_test::ColorNear(a, b, 16.0f / 255); }
// A plain sum from 0 to 3 that leaves alpha out. It serves only to compare two readings of the
// same pixel.
float Brightness(engine::Color c) { return c.r + c.g + c.b; }

struct Picture {
  Language language;
  const char* name;
  int width, height;
};

class TutorialPictureTest : public TutorialTest, public ::testing::WithParamInterface<Picture> {};

// The first step as the player sees it, saved for people to look at: the counter darkened around
// the topping's button, the arrow on it with the caption above, all in the light.
TEST_P(TutorialPictureTest, TheToppingStepShowsTheButtonArrowAndCaptionInTheHole) {
  // Size and language are fields of the fixture and not arguments of StartGame, so they have to be
  // set before it runs.
  screenWidth = GetParam().width;
  screenHeight = GetParam().height;
  language = GetParam().language;
  StartGame();
  LeaveHome();
  ui::IngredientDispenserButton& topping = Button("Tapioca Pearls");
  ASSERT_TRUE(StepUntil([&] { return ArrowOn(topping); }, 10));
  const std::string folder = ::testing::TempDir() + "/mox-screens";
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/tutorial-" + GetParam().name + ".png";
  // Headless, only saved frames get their pixels: the next frame is drawn and written.
  ASSERT_TRUE(app->renderer().SaveFrame(path));
  driver->Step();
  // Given in pixels, and inside all three screen sizes below: the smallest is 1080 by 1920.
  const engine::Vec2 corner{60, 1500};  // the counter, far from the hole
  // Read before the mask appears; this is the undarkened value that the later reading is measured
  // against.
  const engine::Color before = app->renderer().ReadPixel(static_cast<int>(corner.x), static_cast<int>(corner.y));
  ASSERT_TRUE(StepUntil(TutorialManager::IsMaskShown, 2));
  driver->StepSeconds(1);  // faded in
  ASSERT_TRUE(app->renderer().SaveFrame(path));
  driver->Step();

  const engine::Color after = app->renderer().ReadPixel(static_cast<int>(corner.x), static_cast<int>(corner.y));
  // A relative limit, so it does not depend on the counter's colour: a sum of 1.5 before the mask
  // has to fall below 0.9.
  EXPECT_LT(Brightness(after), 0.6f * Brightness(before)) << "outside the hole the screen is darkened";
  // Goes from the anchor down through two first children to the drawn picture, so the order of the
  // children matters: another first child at either level would move the sampled point.
  const RectTransform& picture = *RectTransform::Of(TutorialManager::ArrowAnchor()->GetChild(0)->GetChild(0));
  const engine::Vec2 arrow = driver->ScreenPointOf(picture) + engine::Vec2{0, -20};
  EXPECT_TRUE(
      Near(app->renderer().ReadPixel(static_cast<int>(arrow.x), static_cast<int>(arrow.y)), scene::Palette::Secondary))
      << "the arrow shows in full colour";

  // The caption fits its box, and the box the screen.
  const auto& caption = *Manager().m_HoldText->GetComponent<engine::ui::Label>();
  const RectTransform& box = *RectTransform::Of(caption.gameObject());
  EXPECT_LE(caption.TextSize().x, box.rect().width) << caption.text();
  const engine::Vec2 centre = driver->ScreenPointOf(box);
  // The box is measured in canvas units and its centre in screen pixels, so the width is scaled
  // first. A box 600 wide at a scale of 1.5 reaches 450 pixels to each side; centred at 768 on the
  // 1536 screen it spans 318 to 1218.
  const float halfWidth =
      box.rect().width / 2 * caption.gameObject().GetComponentInParent<engine::ui::Canvas>()->scaleFactor();
  EXPECT_GE(centre.x - halfWidth, 0);
  EXPECT_LE(centre.x + halfWidth, static_cast<float>(screenWidth));
}

// Each language is paired with its own screen shape, so the caption is checked against three
// widths of text and of box. The name also ends up in the picture's file name, as in
// tutorial-GER_tall.png.
INSTANTIATE_TEST_SUITE_P(Languages, TutorialPictureTest,
                         ::testing::Values(Picture{Language::ENG, "ENG", 1080, 1920},
                                           Picture{Language::GER, "GER_tall", 1080, 2340},
                                           Picture{Language::CHI, "CHI_tablet", 1536, 2048}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace

namespace {

// A player on level 5 whose next cheap roulette costs 1000 coins.
struct ShopTutorialTest : TutorialTest {
  void StartWith(int coins) {
    // Clears the stored data first, so that a second start within one test begins from the record
    // below and not from what the previous run saved.
    std::filesystem::remove_all(dataDir);
    StartGame(Shipped(), [coins](PlayerData& r) {
      r.Level = 5;
      r.Currency = coins;
      r.UnlockedSkins = {"Cup1", "Lid1", "Cup2", "Lid2", "Cup3", "Lid3", "Cup4", "Lid4"};
    });
    // The tests' amounts of coins rest on this price. If the set of owned skins or the price rule
    // changes, it fails here and not in a later check.
    ASSERT_EQ(data::DataManager::GetNextBuyableSkinPrice(data::SkinUnlockMethod::RouletteCheap), 1000);
    Tap(game.home->m_Start->gameObject());
    ASSERT_TRUE(StepUntil([this] { return !game.home->gameObject().activeInHierarchy(); }, 2))
        << "the start button answers whatever tutorial is due";
    driver->Step();
  }
  static RectTransform& Rect(engine::Transform* t) { return *RectTransform::Of(t); }
};

TEST_F(ShopTutorialTest, StartsOnlyWhenTheNextCheapRouletteIsAffordable) {
  // One coin short of the price and exactly the price: 999 must leave the tutorial off, 1000 must
  // start it.
  for (int coins : {999, 1000}) {
    SCOPED_TRACE(coins);
    StartWith(coins);
    EXPECT_EQ(TutorialManager::IsTutorialActive(), coins >= 1000);
    EXPECT_EQ(ui::UIController::IsLocked(), coins >= 1000) << "only the shop button takes touches";
    EXPECT_EQ(ArrowOn(*Manager().m_ShopButton), coins >= 1000);
  }
}

TEST_F(ShopTutorialTest, WalksThroughOpeningBuyingTheUnlockAndClosing) {
  StartWith(1000);
  TutorialManager& manager = Manager();
  ASSERT_TRUE(ArrowOn(*manager.m_ShopButton));
  EXPECT_TRUE(StepUntil(TutorialManager::IsMaskShown, 1));
  ExpectNear(Hole(), manager.m_ShopButton->position().xy());
  driver->TapOn(ValidateButton());
  EXPECT_FALSE(game.gameController->IsValidating()) << "nothing else takes touches";

  driver->TapOn(*manager.m_ShopButton);
  EXPECT_TRUE(game.skinMenu->GetCanvas().enabled());
  EXPECT_FALSE(TutorialManager::IsMaskShown()) << "no mask in the shop";
  EXPECT_EQ(TutorialManager::ArrowAnchor(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return ArrowOn(*manager.m_UnlockRandom); }, 1)) << "once the panel has slid in";

  driver->TapOn(*manager.m_UnlockRandom);
  // The record held 1000 coins and the roulette cost 1000. The purchase and the seen flag are
  // already stored here, before the roulette has ended or the shop is closed.
  EXPECT_EQ(StoredRecord().Currency, 0);
  EXPECT_TRUE(StoredRecord().HasSeenShopTutorial);
  EXPECT_EQ(TutorialManager::ArrowAnchor(), nullptr) << "the roulette runs";
  // A longer limit than for the unlock button, since the arrow moves on only after the roulette
  // has run.
  ASSERT_TRUE(StepUntil([&] { return ArrowOn(*manager.m_CloseShop); }, 6));
  // The eight skins given at the start and the one just won.
  EXPECT_EQ(StoredRecord().UnlockedSkins.size(), 9u);

  driver->TapOn(*manager.m_CloseShop);
  driver->Step();
  EXPECT_FALSE(game.skinMenu->GetCanvas().enabled());
  EXPECT_TRUE(game.inGame->GetCanvas().enabled());
  EXPECT_FALSE(TutorialManager::IsTutorialActive());
  EXPECT_FALSE(ui::UIController::IsLocked());
  EXPECT_EQ(TutorialManager::ArrowAnchor(), nullptr);
  driver->StepSeconds(1);
  EXPECT_FALSE(TutorialManager::IsTutorialActive()) << "the level set up again offers it no more";
}

}  // namespace
