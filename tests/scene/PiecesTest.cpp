// What the pieces do in the real cup: solids settle into the fluid, ice floats, freezing and clearing.
#include <gtest/gtest.h>

#include <vector>

#include "data/support/LogCapture.h"
#include "engine/physics/Rigidbody2D.h"
#include "scene/support/GameplayWorld.h"

namespace {

using mox_test::GameplayWorld;
using quorvin::mox::InGameIngredient;
using quorvin::mox::scene::GameLayers;
namespace data = quorvin::mox::data;

// Pours pieces into the real cup and checks their tags, layers, heights and counts as they settle,
// freeze and clear. The fixture sets up a level and lets the world settle before each test; the
// tests then pour, step the simulation and read the result. Pieces are looked up in the live scene
// by ingredient, while the holder keeps its own count of what is in the cup.
struct PiecesTest : ::testing::Test {
  PiecesTest() {
    world.SetupLevel(false);
    world.Settle(0.5f);
  }
  std::vector<InGameIngredient*> PiecesOf(const char* name) {
    std::vector<InGameIngredient*> out;
    // Matches by address, so the lookup works only while Ingredient returns the same object for a
    // name each time.
    for (auto* piece : world.engine.scene().FindObjectsOfType<InGameIngredient>())
      if (piece->Ingredient() == &GameplayWorld::Ingredient(name)) out.push_back(piece);
    return out;
  }
  float MeanHeight(const char* name) {
    float sum = 0;
    const auto pieces = PiecesOf(name);
    for (auto* piece : pieces) sum += piece->transform().position().y;
    // With no pieces this is 0 / 0, a NaN, and the height comparisons fail instead of passing
    // unnoticed.
    return sum / static_cast<float>(pieces.size());
  }
  GameplayWorld world;
};

TEST_F(PiecesTest, ToppingsSinkIntoTheFluidOnceTheyTouchItAndIceCubesFloat) {
  world.Pour(GameplayWorld::Ingredient("Tapioca Pearls"), 6);
  world.Settle();
  for (auto* pearl : PiecesOf("Tapioca Pearls")) {
    EXPECT_TRUE(pearl->CompareTag("UncollidedSolid"));  // nothing but the glass touched it yet
    EXPECT_EQ(pearl->gameObject().layer(), GameLayers::INGREDIENTS);
  }

  world.Pour(GameplayWorld::Ingredient("Milk"), 150);
  world.Pour(GameplayWorld::Ingredient("Tapioca Pearls"), 14);
  world.Pour(GameplayWorld::Ingredient("Ice Cube"), 10);
  world.Settle(3);
  for (auto* pearl : PiecesOf("Tapioca Pearls")) {
    EXPECT_TRUE(pearl->CompareTag("Untagged"));
    EXPECT_EQ(pearl->gameObject().layer(), GameLayers::TOPPINGS_NO_COLLISION);
  }
  EXPECT_LT(MeanHeight("Tapioca Pearls"), MeanHeight("Milk"));
  for (auto* cube : PiecesOf("Ice Cube")) {
    EXPECT_EQ(cube->gameObject().layer(), GameLayers::INGREDIENTS);
    EXPECT_GT(cube->transform().position().y, MeanHeight("Milk"));
  }
  // 6 + 14 pearls, 150 of milk and 10 ice cubes make 180; the sunk pearls stay counted though
  // their layer changed.
  EXPECT_EQ(world.HolderCount(), 180);
}

TEST_F(PiecesTest, FrozenPiecesStayCountedAndAClearDestroysEachOnce) {
  world.Pour(GameplayWorld::Ingredient("Milk"), 30);
  world.Pour(GameplayWorld::Ingredient("Grape Jelly"), 5);
  world.Settle();
  ASSERT_EQ(world.HolderCount(), 35);

  world.holder().Freeze();
  world.holder().FreezeNoMass();
  world.driver.StepSeconds(0.5f);
  EXPECT_EQ(world.HolderCount(), 35);  // out of the simulation, but still in the cup
  for (const auto& piece : world.holder().IngredientsInCup()) {
    EXPECT_EQ(piece->transform().parent(), &world.holder().transform());
    EXPECT_EQ(piece->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_FALSE(piece->GetComponent<engine::Rigidbody2D>()->simulated());
  }

  // Capturing from before Clear until after the next step catches errors logged during either.
  mox_test::LogCapture log;
  world.holder().Clear();
  // The count must drop at once, but the pieces themselves are given one step to go.
  EXPECT_EQ(world.HolderCount(), 0);
  world.driver.Step();
  EXPECT_EQ(world.LivePieces(), 0);
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_TRUE(log.Exceptions().empty());
}

}  // namespace
