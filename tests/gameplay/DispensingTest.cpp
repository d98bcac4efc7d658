// Pouring through the real scene: the dispenser's clock, the cup's "full" stop, haptics. The tutorial
// limit is tried with the tutorial manager, in TutorialTest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "data/support/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/audio/AudioSource.h"
#include "gameplay/InGameIngredient.h"
#include "scene/support/GameplayWorld.h"
#include "sdk/haptics/HapticsSdk.h"
#include "tests/support/FixedDraws.h"

namespace {

using mox_test::GameplayWorld;

struct DispensingTest : ::testing::Test {
  DispensingTest() {
    world.SetupLevel(false);
    world.Settle(0.5f);  // the dispenser has dropped into place
  }
  GameplayWorld world;
};

TEST_F(DispensingTest, HoldingAFluidPoursOneAtThePressThenOneEveryTwentiethOfASecond) {
  const double pressed = engine::Time::GameTime();
  world.Press(GameplayWorld::Ingredient("Water"));
  world.driver.StepFrames(601);  // ten seconds, and the frame in which the last piece is due
  world.Release();

  const auto& times = world.dispenseTimes;
  ASSERT_EQ(times.size(), 201u);
  EXPECT_EQ(times[0], pressed);
  for (std::size_t i = 1; i < times.size(); ++i) {
    const double due = pressed + static_cast<double>(i) * 0.05;
    EXPECT_GE(times[i], due - 1e-4) << "piece " << i;
    EXPECT_LT(times[i], due + world.driver.FrameTime() + 1e-4) << "piece " << i;
  }
  world.Settle();
  EXPECT_EQ(world.HolderCount(), 201);
  EXPECT_EQ(world.PiecesCentredInCup(), 201);
}

struct Spread {
  double spreadDraw, tiltDraw;  // the two draws a new piece takes, in order
  float x;                      // from the nozzle, world units
  float degrees;
};

class DispensingSpread : public DispensingTest, public ::testing::WithParamInterface<Spread> {};

TEST_P(DispensingSpread, APieceStartsWithinAThirdOfAUnitOfTheNozzleTurnedByAFewDegrees) {
  const engine::Vec3 nozzle = world.dispenser().transform().Find("InstantiationPivot")->position();
  mox_test::FixedDraws::Next({GetParam().spreadDraw, GetParam().tiltDraw});
  world.Press(GameplayWorld::Ingredient("Milk"));  // the press makes the first piece at once
  ASSERT_EQ(world.dispenser().InstantiationParent().childCount(), 1);
  const engine::Transform& piece = *world.dispenser().InstantiationParent().GetChild(0);
  EXPECT_NEAR(piece.position().x - nozzle.x, GetParam().x, 1e-5f);
  EXPECT_FLOAT_EQ(piece.position().y, nozzle.y);
  const float turned = std::fmod(piece.eulerAngles().z + 180.0f, 360.0f) - 180.0f;  // signed
  EXPECT_NEAR(turned, GetParam().degrees, 1e-3f);
  world.Release();
}

// Spread x 0.35 from a draw in [-1, 1]; whole degrees in [-10, 10).
INSTANTIATE_TEST_SUITE_P(Draws, DispensingSpread,
                         ::testing::Values(Spread{0, 0, -0.35f, -10}, Spread{0.5, 0.5, 0, 0}, Spread{1, 1, 0.35f, 9},
                                           Spread{0.75, 0.33, 0.175f, -4}));

TEST_F(DispensingTest, ThePouringSoundLastsAsLongAsTheHoldAndStopsAtTheRelease) {
  auto pouring = [&] {
    for (auto* source : world.engine.scene().FindObjectsOfType<engine::AudioSource>())
      if (source->clip() && source->clip()->name() == "CupFill" && source->isPlaying()) return true;
    return false;
  };
  world.Press(GameplayWorld::Ingredient("Water"));
  world.driver.StepSeconds(3);  // well past the clip's own length
  EXPECT_TRUE(pouring());
  world.Release();
  world.driver.StepFrames(2);
  EXPECT_FALSE(pouring());
}

TEST_F(DispensingTest, ALongFirstFrameMakesTwoPiecesAndCarriesTheRemainder) {
  world.driver.SetFrameTime(0.12f);
  world.Press(GameplayWorld::Ingredient("Water"));
  world.driver.Step();
  EXPECT_EQ(world.dispenseTimes.size(), 3u);  // the press's piece, then 0.05 and 0.10

  // 0.02 s carried over: the next piece is due 0.03 s later, within the second frame of 0.02 s.
  world.driver.SetFrameTime(0.02f);
  world.driver.Step();
  EXPECT_EQ(world.dispenseTimes.size(), 3u);
  world.driver.Step();
  EXPECT_EQ(world.dispenseTimes.size(), 4u);
}

struct Rate {
  const char* ingredient;
  std::size_t piecesInTwoSeconds;  // the press's piece and one per 1 / (20 x its speed factor) s
};

class DispensingRate : public DispensingTest, public ::testing::WithParamInterface<Rate> {};

TEST_P(DispensingRate, FollowsTheIngredientsSpeedFactor) {
  world.Press(GameplayWorld::Ingredient(GetParam().ingredient));
  world.driver.StepFrames(121);
  EXPECT_EQ(world.dispenseTimes.size(), GetParam().piecesInTwoSeconds);
}

INSTANTIATE_TEST_SUITE_P(Ingredients, DispensingRate,
                         ::testing::Values(Rate{"Water", 41}, Rate{"Milk", 81}, Rate{"Ice Cube", 31}));

TEST_F(DispensingTest, AFullCupStopsPouringAndHoldsTheClock) {
  world.Press(GameplayWorld::Ingredient("Water"));
  ASSERT_TRUE(world.driver.StepUntil([&] { return world.cup().OnCheckCupFull(); }, 60 * 20));
  EXPECT_EQ(world.HolderCount(), 251);  // 250 is not full yet
  const std::size_t made = world.dispenseTimes.size();
  world.driver.StepSeconds(3);  // still held; what was falling lands
  EXPECT_EQ(world.dispenseTimes.size(), made);
  EXPECT_GT(world.HolderCount(), 250);

  // Room again: pouring picks up at its own pace, not with the pieces of the seconds it waited.
  const int extra = world.HolderCount() - 245;
  for (int i = 0; i < extra; ++i)
    engine::Destroy(&world.holder().IngredientsInCup()[static_cast<std::size_t>(i)]->gameObject());
  world.driver.Step();
  ASSERT_FALSE(world.cup().OnCheckCupFull());
  world.driver.Step();
  EXPECT_LE(world.dispenseTimes.size(), made + 1);
  world.Release();
}

TEST_F(DispensingTest, ASecondPressDoesNotSwitchTheIngredient) {
  const auto& milk = GameplayWorld::Ingredient("Milk");
  world.Press(milk);
  world.Press(GameplayWorld::Ingredient("Tapioca Pearls"));
  world.driver.StepFrames(31);
  world.Release();
  for (auto* piece : world.engine.scene().FindObjectsOfType<quorvin::mox::InGameIngredient>())
    EXPECT_EQ(piece->Ingredient(), &milk);
  EXPECT_EQ(world.dispenseTimes.size(), 21u);
}

struct Pulses {
  const char* ingredient;
  int min, max;  // light impacts while held for one second
};

class DispensingHaptics : public DispensingTest, public ::testing::WithParamInterface<Pulses> {
 protected:
  DispensingHaptics() {
    sdk::haptics::HapticsSdk::Reset();
    sdk::haptics::HapticsSdk::SimulateSupport(true);
  }
  ~DispensingHaptics() override { sdk::haptics::HapticsSdk::Reset(); }
};

TEST_P(DispensingHaptics, PulseEveryTenthOfASecondForSolidsOnly) {
  world.Press(GameplayWorld::Ingredient(GetParam().ingredient));
  world.driver.StepSeconds(1);
  const auto& calls = sdk::haptics::HapticsSdk::Recorder().Calls();
  const auto pulses = std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.call == "lightImpact"; });
  EXPECT_GE(pulses, GetParam().min);
  EXPECT_LE(pulses, GetParam().max);
}

INSTANTIATE_TEST_SUITE_P(Ingredients, DispensingHaptics,
                         ::testing::Values(Pulses{"Milk", 0, 0}, Pulses{"Tapioca Pearls", 10, 11},
                                           Pulses{"Ice Cube", 10, 11}));

struct Drop {
  bool isBossLevel;
  float raisedBy;  // above its place right after the set-up
};

class DispenserSetup : public DispensingTest, public ::testing::WithParamInterface<Drop> {};

TEST_P(DispenserSetup, RemovesEveryPieceAndDropsInOnNormalLevels) {
  world.Pour(GameplayWorld::Ingredient("Milk"), 30);
  const float rest = world.dispenser().transform().position().y;
  world.dispenser().SetupLevel(GetParam().isBossLevel);
  world.cup().SetupLevel(GetParam().isBossLevel);
  EXPECT_FLOAT_EQ(world.dispenser().transform().position().y, rest + GetParam().raisedBy);
  world.driver.Step();
  EXPECT_EQ(world.LivePieces(), 0);
  EXPECT_EQ(world.HolderCount(), 0);
  world.driver.StepSeconds(0.45f);
  EXPECT_FLOAT_EQ(world.dispenser().transform().position().y, rest);
}

INSTANTIATE_TEST_SUITE_P(Levels, DispenserSetup, ::testing::Values(Drop{false, 1.5f}, Drop{true, 0}));

TEST_F(DispensingTest, AnIngredientWithoutAPieceTemplateIsReportedAndPoursNothing) {
  mox_test::LogCapture log;
  auto odd = std::make_unique<quorvin::mox::data::IngredientFluid>();
  odd->name = "Odd";
  odd->InGameTemplate = "NoSuchPiece";
  world.Press(*odd);
  world.driver.StepSeconds(0.5f);
  EXPECT_EQ(world.dispenseTimes.size(), 0u);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("NoSuchPiece"), std::string::npos);
}

}  // namespace
