// The cup in the real scene: tipping, obstacles, the validation sequence and the boss-level ride.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ScrollingTextureRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/support/GameplayWorld.h"

namespace {

using mox_test::GameplayWorld;
namespace data = quorvin::mox::data;

// Each test begins on a normal level that has had half a second to settle, with the cup upright
// and ready for pouring.
struct CupTest : ::testing::Test {
  CupTest() {
    world.SetupLevel(false);
    world.Settle(0.5f);
  }
  float Angle() { return world.cup().GetComponent<engine::Rigidbody2D>()->rotation(); }
  // The name must belong to a child of the cup, since the result of the search is dereferenced at
  // once.
  engine::GameObject& Child(const std::string& name) { return world.cup().transform().Find(name)->gameObject(); }
  engine::SpriteRenderer& Lid() { return *Child("Lid").GetComponent<engine::SpriteRenderer>(); }
  // The routine's length in game time, stepping until it ends.
  double RunToEnd(engine::Routine routine) {
    // The clock is read before the routine starts, so work done at its start counts too. Stepping
    // gives up after 600 steps, so a routine that hangs shows as an overlong duration instead of
    // blocking the test.
    const double start = engine::Time::GameTime();
    engine::RoutineId id = world.cup().StartRoutine(std::move(routine));
    world.driver.StepUntil([&] { return !world.cup().IsRoutineRunning(id); }, 60 * 10);
    return engine::Time::GameTime() - start;
  }

  GameplayWorld world;
};

TEST_F(CupTest, HoldingTrashTipsTheCupEmptyIntoTheDestroyersAndReleasingRightsIt) {
  world.Pour(GameplayWorld::Ingredient("Milk"), 120);
  world.Pour(GameplayWorld::Ingredient("Tapioca Pearls"), 20);
  world.Settle();
  ASSERT_EQ(world.HolderCount(), 140);

  world.PressTrash();
  world.driver.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Angle(), -150);  // clockwise, as far as it goes
  // Three seconds let all 140 pieces fall out and reach the destroyers. Checking the live pieces
  // as well as the holder shows that they are gone from the scene, not just out of the cup.
  world.driver.StepSeconds(3);
  EXPECT_EQ(world.HolderCount(), 0);
  EXPECT_EQ(world.LivePieces(), 0);

  world.ReleaseTrash();
  // Two checks bracket the return: at 0.25 s the cup is still tilted, at 0.30 s it stands exactly
  // upright.
  world.driver.StepSeconds(0.25f);
  EXPECT_LT(Angle(), 0);
  world.driver.StepSeconds(0.05f);
  EXPECT_FLOAT_EQ(Angle(), 0);
}

// The text has one place per obstacle: its digit when it is active, a dash when it is not.
// "123-5--" means that 1, 2, 3 and 5 show while 4, 6 and 7 are hidden.
struct ObstacleStage {
  int level;
  const char* shown;  // zhangai1 ... zhangai7
};

class CupObstacles : public CupTest, public ::testing::WithParamInterface<ObstacleStage> {};

TEST_P(CupObstacles, FollowThePlayersLevel) {
  // The level is written before the set-up, which picks the obstacles from it.
  data::DataManager::PlayerData().Level = GetParam().level;
  world.cup().SetupLevel(false);
  std::string shown;
  for (int i = 1; i <= 7; ++i) shown += Child("zhangai" + std::to_string(i)).activeSelf() ? char('0' + i) : '-';
  EXPECT_EQ(shown, GetParam().shown);

  // Boss sub-levels keep what the last validation left: nothing.
  world.cup().SetZhangAi();
  world.cup().SetupLevel(true);
  for (int i = 1; i <= 7; ++i) EXPECT_FALSE(Child("zhangai" + std::to_string(i)).activeSelf());
}

// The levels sit on both sides of the changes: 3 and 4 bring in the first obstacle, 9 and 10 the
// second. From 34 to 35 obstacle 5 replaces 4, from 49 to 50 obstacle 6 replaces 5, and 400 shows
// the same set as 70.
INSTANTIATE_TEST_SUITE_P(Levels, CupObstacles,
                         ::testing::Values(ObstacleStage{0, "-------"}, ObstacleStage{3, "-------"},
                                           ObstacleStage{4, "1------"}, ObstacleStage{9, "1------"},
                                           ObstacleStage{10, "12-----"}, ObstacleStage{15, "123----"},
                                           ObstacleStage{34, "1234---"}, ObstacleStage{35, "123-5--"},
                                           ObstacleStage{49, "123-5--"}, ObstacleStage{50, "123--6-"},
                                           ObstacleStage{70, "123--67"}, ObstacleStage{400, "123--67"}));

TEST_F(CupTest, EveryObstacleKeepsThePouredPiecesInTheCup) {
  // Level 70 shows 1, 2, 3, 6 and 7. Switching on 4 and 5 by hand puts all seven in the way at
  // once, which none of the levels in the table above does.
  data::DataManager::PlayerData().Level = 70;
  world.cup().SetupLevel(false);
  Child("zhangai4").SetActive(true);
  Child("zhangai5").SetActive(true);
  world.Pour(GameplayWorld::Ingredient("Milk"), 200);
  world.Pour(GameplayWorld::Ingredient("Tapioca Pearls"), 30);
  world.Settle(3);
  // Equal counts mean that no piece was pushed out of the cup and none was destroyed.
  EXPECT_EQ(world.HolderCount(), 230);
  EXPECT_EQ(world.LivePieces(), 230);
}

struct Verdict {
  bool isWin;
  float lidAngle;  // where the lid rests afterwards
};

class CupValidation : public CupTest, public ::testing::WithParamInterface<Verdict> {};

TEST_P(CupValidation, ClosesShakesTintsScansAndShowsTheVerdict) {
  GameplayWorld::Screen screen = world.AttachScreen();
  // Obstacles are on show at this level, which gives the later check that all seven are hidden
  // something to prove.
  data::DataManager::PlayerData().Level = 20;
  world.cup().SetupLevel(false);
  world.Pour(GameplayWorld::Ingredient("Milk"), 40);
  world.Pour(GameplayWorld::Ingredient("Blueberries"), 10);
  world.Settle();
  const engine::Color drink = engine::Color::FromHex(0xE2B98F);

  engine::Transform& scanner = Child("ScanFX").transform();
  // A copy taken before the routine moves the scanner; the sweep is measured from it.
  const engine::Vec3 scanFrom = scanner.localPosition();
  world.PressTrash();  // has no effect while validating
  const double duration = RunToEnd(world.cup().StartValidation(drink, GetParam().isWin));
  EXPECT_NEAR(duration, 4.07, 0.15);
  // The cup shakes during the routine and the trash button is held throughout, yet the cup has to
  // end upright.
  EXPECT_NEAR(Angle(), 0, 1e-3);
  for (int i = 1; i <= 7; ++i) EXPECT_FALSE(Child("zhangai" + std::to_string(i)).activeSelf());
  for (const auto& piece : world.holder().IngredientsInCup()) {
    // Only fluid pieces take the drink's colour; the others keep the colour of their ingredient.
    const bool fluid = piece->Ingredient()->IngredientType() == data::Ingredient::Type::Fluid;
    EXPECT_EQ(piece->GetComponent<engine::SpriteRenderer>()->color(),
              fluid ? drink : piece->Ingredient()->IngredientColor);
  }
  EXPECT_TRUE(screen.rank->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(screen.rank->localScale().x, 1);
  EXPECT_NEAR(screen.rankGroup->alpha(), 0, 1e-4);
  EXPECT_TRUE(screen.mark->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(screen.mark->alpha(), 1);
  EXPECT_FLOAT_EQ(screen.mark->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(screen.thumbnail->localScale().x, 1.4f);
  EXPECT_NEAR(screen.thumbnail->localPosition().x, -100, 1e-3);
  // The scanner swept up the cup by 5.5 of its units and faded out.
  EXPECT_NEAR(scanner.localPosition().y - scanFrom.y, 5.5f, 1e-4f);
  EXPECT_EQ(scanner.localPosition().x, scanFrom.x);
  EXPECT_NEAR(Child("ScanFX").GetComponent<engine::SpriteRenderer>()->color().a, 0, 1e-4f);

  // The lid gets another 1.5 s to come to rest, as its angle is not checked at the routine's end.
  world.driver.StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(Lid().color().a, 1);
  EXPECT_NEAR(Lid().transform().localEulerAngles().z, GetParam().lidAngle, 1e-3);
  EXPECT_NEAR(Angle(), 0, 1e-3);  // still validating: the held trash button does nothing
  world.ReleaseTrash();
  // The set-up hides the lid and turns it back to 0, so the 30 degrees of a lost verdict don't
  // carry over into the next level.
  world.cup().SetupLevel(false);
  EXPECT_FALSE(Lid().gameObject().activeSelf());
  EXPECT_NEAR(Lid().transform().localEulerAngles().z, 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Verdicts, CupValidation, ::testing::Values(Verdict{true, 0}, Verdict{false, 30}));

TEST_F(CupTest, TheShakenDrinkSloshesThenStaysAsItSettledUntilTheNextLevelEmptiesTheCup) {
  world.Pour(GameplayWorld::Ingredient("Milk"), 120);
  world.Pour(GameplayWorld::Ingredient("Tapioca Pearls"), 20);
  world.Settle();
  ASSERT_EQ(world.HolderCount(), 140);
  auto simulated = [this] {
    int n = 0;
    // Each flag adds 0 or 1, so the sum is the number of pieces physics still moves.
    for (const auto& piece : world.holder().IngredientsInCup()) n += piece->GetComponent<engine::Rigidbody2D>()->simulated();
    return n;
  };
  // Started by hand instead of through RunToEnd, because the test has to look at the pieces
  // halfway.
  const engine::RoutineId id = world.cup().StartRoutine(world.cup().StartValidation(engine::Color::White(), true));
  world.driver.StepSeconds(1);  // mid-shake: the contents slosh
  EXPECT_EQ(simulated(), 140);

  world.driver.StepUntil([&] { return !world.cup().IsRoutineRunning(id); }, 60 * 10);
  EXPECT_EQ(simulated(), 0);
  EXPECT_EQ(world.HolderCount(), 140);
  // Positions are compared exactly and by index a second later: with simulation off nothing may
  // drift, and the holder has to keep its order.
  std::vector<engine::Vec3> at;
  for (const auto& piece : world.holder().IngredientsInCup()) at.push_back(piece->transform().position());
  world.driver.StepSeconds(1);
  for (std::size_t i = 0; i < at.size(); ++i)
    EXPECT_EQ(world.holder().IngredientsInCup()[i]->transform().position(), at[i]);

  world.cup().SetupLevel(false);
  // The counts are read one frame after the set-up, when the pieces' removal has gone through.
  world.driver.Step();
  EXPECT_EQ(world.HolderCount(), 0);
  EXPECT_EQ(world.LivePieces(), 0);
}

// The base constructor has already set up a normal level; this one sets up a boss level over it,
// so the cup starts on the belt at x = 2.
struct BossCupTest : CupTest {
  BossCupTest() {
    world.SetupLevel(true, 4);  // 0.8 world units a second
    starts = quorvin::mox::Cup::OnOutOfBounds.Subscribe([this] {
      ++outOfBounds;
      // As the game controller does.
      world.cup().StartRoutine(world.cup().StartValidation(engine::Color::White(), true));
    });
  }
  int outOfBounds = 0;
  // Declared after the counter, so it is destroyed before the counter and before the base's world,
  // both of which its handler uses.
  engine::Subscription starts;
};

TEST_F(BossCupTest, TheBeltCarriesTheCupAndItsHolderAndScrollsAlong) {
  EXPECT_FLOAT_EQ(world.cup().transform().position().x, 2);
  EXPECT_FALSE(world.conveyor().transform().Find("Normal")->gameObject().activeSelf());
  EXPECT_TRUE(world.conveyor().transform().Find("Boss")->gameObject().activeSelf());
  auto* belt = world.conveyor().transform().Find("Belt")->gameObject().GetComponent<engine::ScrollingTextureRenderer>();
  EXPECT_EQ(belt->textureOffset().x, 0);

  world.driver.StepSeconds(1);
  EXPECT_NEAR(world.cup().transform().position().x, 2 - 0.8f, 0.02f);
  EXPECT_EQ(world.holder().transform().position().x, world.cup().transform().position().x);
  // The texture moves as far as the cup: 5 repeats over the belt's 6 units.
  EXPECT_NEAR(belt->textureOffset().x, 0.8f * 5 / 6, 0.02f);

  // Back on a normal level the cup returns to the centre, and a second later the belt's texture
  // has still not moved.
  world.SetupLevel(false);
  world.driver.StepSeconds(1);
  EXPECT_FLOAT_EQ(world.cup().transform().position().x, 0);
  EXPECT_EQ(belt->textureOffset().x, 0);
  EXPECT_TRUE(world.conveyor().transform().Find("Normal")->gameObject().activeSelf());
}

TEST_F(BossCupTest, DriftingOutOfBoundsStartsTheValidationOnce) {
  // At 0.8 units a second the cup is near 2 - 2.8 = -0.8, still within bounds. After 9.5 s in all
  // it is near 2 - 7.6 = -5.6, beyond the -4.4 asked for below, and the event must have been
  // raised just once on the way.
  world.driver.StepSeconds(3.5f);
  EXPECT_EQ(outOfBounds, 0);
  world.driver.StepSeconds(6);
  EXPECT_EQ(outOfBounds, 1);
  EXPECT_LT(world.cup().transform().position().x, -1.2f - 0.8f * 4);  // the belt does not stop
}

TEST_F(BossCupTest, AfterAWonSubLevelTheCupSlidesOutWithItsContentsAndAnEmptyOneSlidesIn) {
  world.conveyor().SetSpeedFactor(1);
  world.driver.StepUntil([&] { return world.cup().transform().position().x < 0.2f; }, 60 * 12);  // under the stream
  world.Pour(GameplayWorld::Ingredient("Milk"), 40);
  world.Settle(1.5f);
  const int poured = world.HolderCount();
  ASSERT_EQ(poured, 40);
  // The validation is run directly, before the cup drifts out, so the out-of-bounds count has to
  // stay 0 to the end of the test.
  RunToEnd(world.cup().StartValidation(engine::Color::White(), true));

  const double start = engine::Time::GameTime();
  engine::RoutineId next = world.cup().StartRoutine(world.cup().NextBossSubLevel());
  world.driver.StepSeconds(0.45f);
  EXPECT_LT(world.cup().transform().position().x, -9.9f);
  // Searches the whole scene instead of the holder, so a piece left behind by the slide makes the
  // count fall short of 40.
  int carried = 0;
  for (auto* piece : world.engine.scene().FindObjectsOfType<quorvin::mox::InGameIngredient>())
    carried += piece->transform().position().x < -9;
  EXPECT_EQ(carried, poured);

  world.driver.StepUntil([&] { return !world.cup().IsRoutineRunning(next); }, 120);
  EXPECT_NEAR(engine::Time::GameTime() - start, 1.0, 0.05);
  EXPECT_EQ(world.HolderCount(), 0);
  EXPECT_EQ(world.LivePieces(), 0);
  EXPECT_FALSE(Lid().gameObject().activeSelf());
  EXPECT_NEAR(world.cup().transform().position().x, 2, 0.2f);  // back in, the slide settling
  // The slide may end up to 0.2 off; the next set-up puts the cup at exactly 2.
  world.SetupLevel(true, 4);
  EXPECT_FLOAT_EQ(world.cup().transform().position().x, 2);
  EXPECT_EQ(outOfBounds, 0);
}

}  // namespace
