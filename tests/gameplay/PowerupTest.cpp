// Coin and key bubbles: how many a level gets and with which piece they come out, what they hold,
// what a tap pays, and how they cross the screen and leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/FluidDispenser.h"
#include "gameplay/PowerupBubble.h"
#include "gameplay/PowerupManager.h"
#include "scene/PowerupBuilder.h"
#include "scene/ScenePictures.h"
#include "tests/gameplay/support/PlayEngine.h"
#include "tests/support/FixedDraws.h"
#include "ui/Canvas_InGame.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::ui::PointerPhase;
using quorvin::mox::FluidDispenser;
using quorvin::mox::PowerupBubble;
using quorvin::mox::PowerupManager;
using quorvin::mox::data::PlayerData;

// Plays the coin and key bubbles in a running scene without a real pour. A test fixes or seeds the
// random draws, plans a level through the manager, then raises the dispenser's event once per
// piece and looks in the scene for the bubbles that came out. The draws have to be set before
// SetupLevel, because the plan is drawn from them. Frames run just where something needs time:
// removing bubbles, handling taps or moving across the screen.
class PowerupTest : public mox_test::PlayEngine {
 protected:
  PowerupTest() {
    engine::GameObject* camera = scene.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>().SetOrthographicSize(6);
    manager = &quorvin::mox::scene::PowerupBuilder::Build(scene, quorvin::mox::scene::ScenePictures(MOX_CONTENT_DIR));
    Record().Level = 2;  // past the tutorials
  }

  // Stands in for the dispenser: one raise counts as one piece. No frame passes here, so a bubble
  // must appear during the raise itself to be seen by the checks that follow.
  static void Pour(int pieces) {
    for (int i = 0; i < pieces; ++i) FluidDispenser::OnIngredientDispensed.Raise();
  }
  std::vector<PowerupBubble*> Bubbles() const {
    std::vector<PowerupBubble*> out;
    // The scene search can still return a bubble already marked for destruction, so those are
    // skipped; otherwise a popped one would count as present.
    for (PowerupBubble* b : scene.FindObjectsOfType<PowerupBubble>())
      if (!b->gameObject().IsDestroying()) out.push_back(b);
    return out;
  }
  int Keys() const {
    int keys = 0;
    for (const PowerupBubble* b : Bubbles()) keys += Contents(*b) == "Key";
    return keys;
  }
  // The name of the picture inside the bubble.
  static std::string Contents(const PowerupBubble& bubble) {
    // Told from the picture shown rather than from the bubble's type, so the tests check what the
    // player sees. An image without a sprite gives an empty name.
    const auto* image = bubble.transform().Find("Contents")->gameObject().GetComponent<engine::ui::Image>();
    return image->sprite() ? image->sprite()->name() : "";
  }
  // A normal level whose plan has that many bubbles (its draw well inside that plan's range).
  void SetupLevelPlanning(int bubbles) {
    // 0.2 lies below 0.4 and plans two, 0.6 lies between 0.4 and 0.8 and plans one, 0.9 plans
    // none. The draws for the contents are not given, so callers should count bubbles and not rely
    // on what they hold.
    mox_test::FixedDraws::Next({bubbles == 2 ? 0.2 : bubbles == 1 ? 0.6 : 0.9});
    manager->SetupLevel(false);
  }
  // Pours piece by piece and notes each new bubble as its contents and the piece it came with.
  std::vector<std::string> PourAndNote(int pieces) {
    // Piece numbers start at 1 with this call, so they match the level's count only when nothing
    // was poured since SetupLevel. Bubbles already out are put in `seen` first and are not noted.
    std::vector<std::string> noted;
    std::vector<PowerupBubble*> seen = Bubbles();
    for (int piece = 1; piece <= pieces; ++piece) {
      Pour(1);
      for (PowerupBubble* b : Bubbles())
        if (std::find(seen.begin(), seen.end(), b) == seen.end()) {
          noted.push_back(Contents(*b) + "@" + std::to_string(piece));
          seen.push_back(b);
        }
    }
    return noted;
  }
  Vec2 ScreenPoint(const PowerupBubble& bubble) const { return ui.WorldToScreen(bubble.transform().position().xy()); }

  // Set in the constructor from the component the builder returns; the scene holds it, not the
  // fixture.
  PowerupManager* manager = nullptr;
};

TEST_F(PowerupTest, TutorialAndBossLevelsNeverShowABubble) {
  struct Case {
    int level;
    bool boss;
    int expectedOverSeeds;  // -1: some
  };
  for (Case c : {Case{0, false, 0}, Case{1, false, 0}, Case{9, true, 0}, Case{2, false, -1}}) {
    Record().Level = c.level;
    int bubbles = 0;
    // One seed proves little, since a normal level may also plan no bubble, so the counts are
    // summed over twenty.
    for (int seed = 0; seed < 20; ++seed) {
      engine::Random::InitState(seed);
      manager->SetupLevel(c.boss);
      // Goes past the 200th piece, so a second planned bubble would be out too.
      Pour(250);
      bubbles += static_cast<int>(Bubbles().size());
      manager->Clear();
      Frame();
    }
    if (c.expectedOverSeeds == 0)
      EXPECT_EQ(bubbles, 0) << "level " << c.level << (c.boss ? " (boss)" : "");
    else
      EXPECT_GT(bubbles, 0) << "a normal level from 2 on";
  }
}

TEST_F(PowerupTest, FixedDrawsGiveTheseBubbles) {
  // The level's plan draw (below 0.4 two bubbles, below 0.8 one), then a draw per bubble while a key
  // may still come (at most 0.6 a key).
  struct Case {
    std::vector<double> draws;
    int keysHeld;
    std::vector<std::string> bubbles;
  };
  // Most draws sit just either side of 0.4, 0.6 and 0.8. In the third case 0.3999999 plans two,
  // 0.6000001 makes the first a coin, and as a key may still come, 0.5999999 makes the second a
  // key.
  const Case cases[] = {
      {{0.0, 0.0, 0.0}, 0, {"Key@75", "Coin@200"}},  // one key a level
      {{0.3999999, 0.5999999}, 2, {"Key@75", "Coin@200"}},
      {{0.3999999, 0.6000001, 0.5999999}, 0, {"Coin@75", "Key@200"}},
      {{0.3999999, 0.6000001, 0.6000001}, 0, {"Coin@75", "Coin@200"}},
      {{0.0, 0.0, 0.0}, 3, {"Coin@75", "Coin@200"}},  // the chest's keys are all held
      {{0.4000001, 0.5999999}, 0, {"Key@75"}},
      {{0.7999999, 0.6000001}, 0, {"Coin@75"}},
      {{0.8000001, 0.0}, 0, {}},
      {{1.0, 0.0}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.draws) + " with " + std::to_string(c.keysHeld) + " keys");
    Record().Keys = c.keysHeld;
    mox_test::FixedDraws::Next(c.draws);
    manager->SetupLevel(false);
    // Pouring on to 400 also shows that nothing comes after the 200th piece.
    EXPECT_EQ(PourAndNote(400), c.bubbles);
    manager->Clear();
    Frame();
  }
}

TEST_F(PowerupTest, TheFirstBubbleComesWithThe75thPieceAndTheSecondWithThe200th) {
  struct Case {
    int planned;
    int after74, after75, after199, after200, after400;
  };
  // The expected numbers are running totals at 74, 75, 199, 200 and 400 pieces. They never fall
  // because no frame runs between the pours, so no bubble can drift off and leave.
  for (Case c : {Case{2, 0, 1, 1, 2, 2}, Case{1, 0, 1, 1, 1, 1}, Case{0, 0, 0, 0, 0, 0}}) {
    SetupLevelPlanning(c.planned);
    Pour(74);
    EXPECT_EQ(Bubbles().size(), static_cast<std::size_t>(c.after74)) << c.planned << " planned";
    Pour(1);
    EXPECT_EQ(Bubbles().size(), static_cast<std::size_t>(c.after75)) << c.planned << " planned";
    Pour(124);
    EXPECT_EQ(Bubbles().size(), static_cast<std::size_t>(c.after199)) << c.planned << " planned";
    Pour(1);
    EXPECT_EQ(Bubbles().size(), static_cast<std::size_t>(c.after200)) << c.planned << " planned";
    Pour(200);
    EXPECT_EQ(Bubbles().size(), static_cast<std::size_t>(c.after400)) << c.planned << " planned";
    manager->Clear();
    Frame();
  }
}

TEST_F(PowerupTest, AKeyComesOnlyWhileFewerThanThreeKeysAreHeldAndAtMostOncePerLevel) {
  // Two is the highest number held at which a key may still come, three the first at which it may
  // not.
  for (int held : {0, 2, 3}) {
    Record().Keys = held;
    int keys = 0, coins = 0;
    for (int seed = 0; seed < 40; ++seed) {
      engine::Random::InitState(seed);
      manager->SetupLevel(false);
      Pour(200);
      // Taken per level, before Clear, because the limit of one key holds within a level and not
      // over the seeds.
      int levelKeys = Keys();
      EXPECT_LE(levelKeys, 1) << "seed " << seed;
      keys += levelKeys;
      coins += static_cast<int>(Bubbles().size()) - levelKeys;
      manager->Clear();
      Frame();
    }
    EXPECT_GT(coins, 0) << held << " keys held";
    if (held == 3)
      EXPECT_EQ(keys, 0) << "the chest's keys are all held";
    else
      EXPECT_GT(keys, 0) << held << " keys held";
  }
}

TEST_F(PowerupTest, OpeningTheSettingsRemovesTheBubblesButNotThePlan) {
  SetupLevelPlanning(2);
  Pour(100);
  ASSERT_EQ(Bubbles().size(), 1u);
  // Raised directly, with no settings window opened; the frame after it lets the removal finish.
  quorvin::mox::ui::Canvas_InGame::OnSettingsOpenIntent.Raise();
  Frame();
  EXPECT_TRUE(Bubbles().empty());
  Pour(99);
  EXPECT_TRUE(Bubbles().empty()) << "the count goes on from 100";
  Pour(1);
  EXPECT_EQ(Bubbles().size(), 1u) << "the 200th piece still brings the second";

  // Plans no bubbles, so one found afterwards could only be the second bubble of the level before.
  SetupLevelPlanning(0);
  Frame();
  EXPECT_TRUE(Bubbles().empty()) << "a new level removes what is left";
}

TEST_F(PowerupTest, TappingACoinPaysFifteenOnceFromWhereTheBubbleWas) {
  Record().Currency = 40;
  // Declared before the subscription, whose handler refers to it, so it is destroyed after it.
  std::vector<std::pair<int, std::optional<Vec3>>> gains;
  auto subscription = PlayerData::OnCurrencyGained.Subscribe([&](int balance, std::optional<Vec3> at) {
    gains.push_back({balance, at});
  });
  manager->TestCoin();
  driver.StepSeconds(2.5f);  // on screen by now
  PowerupBubble& bubble = *Bubbles().at(0);
  // Copied before the tap, since the bubble is gone by the time the payout's position is compared.
  Vec3 where = bubble.transform().position();
  Vec2 tap = ScreenPoint(bubble);
  ASSERT_GT(tap.x, 0);

  // Both fingers go down before the frame runs, so one frame handles them together. Paying once
  // gives 40 + 15 = 55; paying for each would give 70.
  ui.InjectPointer(0, PointerPhase::Down, tap);
  ui.InjectPointer(1, PointerPhase::Down, tap);  // a second finger in the same frame
  Frame();
  EXPECT_EQ(Record().Currency, 55);
  ASSERT_EQ(gains.size(), 1u);
  EXPECT_EQ(gains[0].first, 55);
  ASSERT_TRUE(gains[0].second.has_value());
  EXPECT_NEAR(gains[0].second->x, where.x, 1e-4f);
  EXPECT_NEAR(gains[0].second->y, where.y, 1e-4f);
  EXPECT_TRUE(Bubbles().empty()) << "popped";
}

TEST_F(PowerupTest, TappingAKeyGivesAKeyFromWhereTheBubbleWas) {
  Record().Keys = 1;
  std::optional<Vec3> from;
  // Keeps the place from the latest change, and stays empty if the key is given without one.
  auto subscription = PlayerData::OnKeysChanged.Subscribe([&](int, std::optional<Vec3> at) { from = at; });
  manager->TestKey();
  driver.StepSeconds(2.5f);
  PowerupBubble& bubble = *Bubbles().at(0);
  EXPECT_EQ(Contents(bubble), "Key");
  Vec3 where = bubble.transform().position();
  ui.InjectPointer(0, PointerPhase::Down, ScreenPoint(bubble));
  Frame();
  EXPECT_EQ(Record().Keys, 2);
  ASSERT_TRUE(from.has_value());
  EXPECT_NEAR(from->x, where.x, 1e-4f);
  EXPECT_TRUE(Bubbles().empty());
}

TEST_F(PowerupTest, ABubbleCrossesFromOffTheLeftEdgeShowsItsArrowPastTheMiddleAndLeavesOffTheRight) {
  manager->TestCoin();
  PowerupBubble& bubble = *Bubbles().at(0);
  EXPECT_EQ(Contents(bubble), "Coin");
  auto& rect = *engine::ui::RectTransform::Of(bubble.gameObject());
  Vec3 corners[4];
  rect.GetWorldCorners(corners);
  // This is a right-hand corner, so if it is at or left of the screen's edge, the rest of the
  // bubble is too; half a pixel is allowed for rounding.
  EXPECT_LE(ui.WorldToScreen(corners[2].xy()).x, 0.5f) << "starts wholly off the left edge";
  engine::GameObject& arrow = bubble.transform().Find("Arrow")->gameObject();
  EXPECT_FALSE(arrow.activeSelf());

  // The limit of 600 steps makes a bubble that never gets there fail the test instead of hanging
  // it.
  ASSERT_TRUE(driver.StepUntil([&] { return bubble.transform().localPosition().x > 0; }, 600));
  EXPECT_TRUE(arrow.activeSelf()) << "past the middle";
  // Taken while the bubble still lives: the Ref turns false once the object is destroyed, which
  // the plain reference could not show.
  engine::Ref<engine::GameObject> gone = &bubble.gameObject();
  ASSERT_TRUE(driver.StepUntil([&] { return !gone; }, 600)) << "destroyed once off screen";
  EXPECT_TRUE(Bubbles().empty());
}

TEST_F(PowerupTest, AnUnknownContentsIsRefused) {
  manager->TestCoin();
  // TestCoin supplies a fully built bubble, so the exception comes from the contents value 7 and
  // not from missing children.
  EXPECT_THROW(Bubbles().at(0)->Initialize(static_cast<PowerupBubble::Type>(7)), std::out_of_range);
}

}  // namespace
