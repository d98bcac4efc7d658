// Scoring what the real scene's cup holds after pouring through the dispenser.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "data/support/LogCapture.h"
#include "engine/core/Behaviour.h"
#include "scene/support/GameplayWorld.h"

namespace {

using mox_test::GameplayWorld;
namespace data = quorvin::mox::data;

// Pours counted pieces into the cup of a gameplay world and checks what ComputeScore makes of
// them: grade, nearest recipe, shares and log lines. The fixture sets the level up and settles it
// before a test body runs. Tests that pour call Settle again before scoring, and the expected
// shares follow from the piece counts: 80 of 200 is 0.4. The last test also scores from a
// behaviour's Update, to see how a throwing score affects the running frames.
struct ScoringTest : ::testing::Test {
  ScoringTest() {
    world.SetupLevel(false);
    world.Settle(0.5f);
  }
  // The catalog's recipe alone, without the easy bonus.
  static data::Level LevelOf(const std::string& recipe) {
    // A name that matches no recipe leaves FluidRecipe at its default. The level only borrows the
    // recipe, which the catalog owns.
    data::Level level;
    for (const auto& r : data::DataManager::FluidRecipes())
      if (r->name == recipe) level.FluidRecipe = r.get();
    return level;
  }
  // Shares are keyed by ingredient address, so lookups need the catalog's own object, not an equal
  // copy.
  static const data::Ingredient* Of(const std::string& name) { return &GameplayWorld::Ingredient(name); }

  GameplayWorld world;
};

TEST_F(ScoringTest, EightyAndOneHundredTwentyPiecesOfAHalfAndHalfDrinkGrade86Point5) {
  world.Pour(*Of("Milk"), 80);
  world.Pour(*Of("Tea"), 120);
  world.Settle();
  ASSERT_EQ(world.HolderCount(), 200);

  // Capturing starts after the pour because the log is compared below as a complete, ordered list.
  mox_test::LogCapture log;
  const auto score = world.holder().ComputeScore(LevelOf("Milk Tea"));
  EXPECT_NEAR(score.grade, 86.5f, 1e-4f);
  EXPECT_EQ(score.nearestFluidRecipe->name, "Milk Tea");
  // Ingredients that were not poured have entries too, so at() finds Tapioca Pearls with 0 instead
  // of throwing.
  EXPECT_EQ(score.userProportions.size(), data::DataManager::AllIngredients().size());
  EXPECT_FLOAT_EQ(score.userProportions.at(Of("Milk")), 0.4f);
  EXPECT_FLOAT_EQ(score.userProportions.at(Of("Tea")), 0.6f);
  EXPECT_FLOAT_EQ(score.userProportions.at(Of("Tapioca Pearls")), 0);
  EXPECT_EQ(log.Of(engine::LogType::Info), (std::vector<std::string>{"[Score Computation] Nearest recipe is Milk Tea",
                                                                     "[Score Computation] Grade:86.5"}));
}

struct Split {
  int milk, tea;
  const char* nearest;
};

class ScoringNearestRecipe : public ScoringTest, public ::testing::WithParamInterface<Split> {};

TEST_P(ScoringNearestRecipe, MatchesWithinAnEighthOfEachShare) {
  world.Pour(*Of("Milk"), GetParam().milk);
  world.Pour(*Of("Tea"), GetParam().tea);
  world.Settle();
  // Both splits total 200, so one piece moves a share by 0.005. A lost piece would shift the
  // boundary being tested.
  ASSERT_EQ(world.HolderCount(), GetParam().milk + GetParam().tea);
  EXPECT_EQ(world.holder().ComputeScore(LevelOf("Milk Tea")).nearestFluidRecipe->name, GetParam().nearest);
}

// 0.625 is Milk Tea's 0.5 plus exactly 0.125; at 0.63 the next recipe within reach, Creamy Tea, wins.
INSTANTIATE_TEST_SUITE_P(Splits, ScoringNearestRecipe,
                         ::testing::Values(Split{125, 75, "Milk Tea"}, Split{126, 74, "Creamy Tea"}));

TEST_F(ScoringTest, AnEmptyCupScoresZeroAsTheIncorrectRecipe) {
  const auto score = world.holder().ComputeScore(LevelOf("Milk Tea"));
  // The total is zero here, so a plain division would give NaN, which fails this comparison.
  EXPECT_EQ(score.grade, 0);
  EXPECT_EQ(score.nearestFluidRecipe, &data::DataManager::IncorrectFluidRecipe());
  for (const auto& [ingredient, amount] : score.userProportions) EXPECT_EQ(amount, 0) << ingredient->name;
}

// Validates from inside a frame, as the game controller does when the validate button is tapped.
class Validator final : public engine::Behaviour {
 public:
  Validator(quorvin::mox::FluidHolder& holder, data::Level level) : m_Holder(holder), m_Level(std::move(level)) {}
  int runs = 0;

 protected:
  void Update() override {
    // Counted before scoring, so a frame whose ComputeScore throws still counts.
    ++runs;
    m_Holder.ComputeScore(m_Level);
  }

 private:
  quorvin::mox::FluidHolder& m_Holder;
  data::Level m_Level;
};

TEST_F(ScoringTest, APieceTheCatalogLacksFailsTheScoreAndTheFailureIsLogged) {
  // Built here and never added to the catalog, so scoring finds no entry for it.
  data::IngredientFluid ghost;
  ghost.name = "Ghost";
  ghost.InGameTemplate = "FluidPiece";
  world.Pour(*Of("Milk"), 20);
  world.Pour(ghost, 5);
  world.Settle();

  try {
    world.holder().ComputeScore(LevelOf("Milk Tea"));
    ADD_FAILURE() << "scored a cup holding an ingredient the catalog lacks";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("Ghost"), std::string::npos) << e.what();
  }

  mox_test::LogCapture log;
  auto& validator =
      world.engine.scene().CreateGameObject("Validator")->AddComponent<Validator>(world.holder(), LevelOf("Milk Tea"));
  world.driver.StepFrames(2);
  EXPECT_EQ(validator.runs, 2);  // the game goes on
  // Both frames must have logged a failure before the first entry is indexed.
  ASSERT_EQ(log.Exceptions().size(), 2u);
  EXPECT_NE(log.Exceptions()[0].find("Ghost"), std::string::npos);
  // The failed scores leave the 20 milk and 5 ghost pieces in the cup.
  EXPECT_EQ(world.HolderCount(), 25);
}

}  // namespace
