// The drink in the cup as a player sees it: each fluid alone and layered, with pieces inside, the
// stream while it pours and the brim of a full cup. Each must stand out from the empty glass at a
// probe point; the frames are saved to look at (TempDir/mox-liquid/<case>.png).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/support/GameSceneTest.h"
#include "data/DataManager.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "gameplay/FluidDispenser.h"
#include "scene/SceneLayout.h"
#include "ui/IngredientDispenserButton.h"

namespace {

using quorvin::mox::data::DataManager;
using quorvin::mox::data::Ingredient;
using quorvin::mox::ui::IngredientDispenserButton;

const Ingredient& Named(const std::string& name) {
  for (const auto& i : DataManager::AllIngredients())
    if (i->name == name) return *i;
  throw std::out_of_range("no ingredient " + name);
}

// One hold of a dispenser button: so many pieces of one ingredient.
struct Pour {
  std::string ingredient;
  int pieces;
};

struct Drink {
  std::string name;
  std::vector<Pour> pours;
  float settle = 2;              // seconds after the last pour; 0 takes the frame while it still pours
  bool pressWhenFull = false;    // then the last button is pressed again over the full cup
  engine::Vec2 probe{0, -0.8f};  // a world point that must look different from the empty glass
};

void PrintTo(const Drink& drink, std::ostream* os) { *os << drink.name; }

class LiquidLook : public mox_test::GameSceneTest, public ::testing::WithParamInterface<Drink> {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    screenWidth = 1080;
    screenHeight = 1920;
    // A level past the first ones: no tutorial limits the pour, no obstacle stands in the glass yet.
    StartGame(Shipped(), [](PlayerData& record) {
      record.Level = 3;
      record.PendingBossLevel = false;
    });
    LeaveHome();
    Save("empty-" + GetParam().name);
    counting = quorvin::mox::FluidDispenser::OnIngredientDispensed.Subscribe([this] { ++dispensed; });
  }

  void Hold(const Pour& pour) {
    const int goal = dispensed + pour.pieces;
    IngredientDispenserButton::OnIngredientDispenseIntent.Raise(Named(pour.ingredient));
    ASSERT_TRUE(StepUntil([&] { return dispensed >= goal; }, 30));
  }
  static void Release() { IngredientDispenserButton::OnIngredientStopDispenseIntent.Raise(); }

  engine::Color At(engine::Vec2 world) const {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return app->renderer().ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static float Distance(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
  }
  // The frame of `name`, kept to look at.
  std::string Save(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "mox-liquid";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    EXPECT_TRUE(app->renderer().SaveFrame(path));
    driver->Step();  // the frame is drawn and saved
    return path;
  }

  int dispensed = 0;
  engine::Subscription counting;
};

TEST_P(LiquidLook, StandsOutFromTheEmptyGlass) {
  const Drink& drink = GetParam();
  const engine::Color empty = At(drink.probe);
  for (std::size_t k = 0; k < drink.pours.size(); ++k) {
    Hold(drink.pours[k]);
    if (k + 1 < drink.pours.size() || drink.settle > 0) {
      Release();
      driver->StepSeconds(0.6f);
    }
  }
  if (drink.settle > 0) driver->StepSeconds(drink.settle);
  if (drink.pressWhenFull) {
    IngredientDispenserButton::OnIngredientDispenseIntent.Raise(Named(drink.pours.back().ingredient));
    driver->StepSeconds(0.5f);
  }
  Save(drink.name);
  // Milk's body is the faintest: about (-10, -5, +25) in 8-bit units from the glass over the wall.
  EXPECT_GT(Distance(At(drink.probe), empty), 0.15f) << "at " << drink.probe.x << ", " << drink.probe.y;
  Release();
}

INSTANTIATE_TEST_SUITE_P(
    Drinks, LiquidLook,
    ::testing::Values(Drink{"milk", {{"Milk", 200}}}, Drink{"tea", {{"Tea", 200}}},
                      Drink{"berry", {{"Berry Juice", 200}}}, Drink{"tea-under-milk", {{"Tea", 100}, {"Milk", 100}}},
                      Drink{"milk-under-berry", {{"Milk", 100}, {"Berry Juice", 100}}},
                      Drink{"berry-with-pieces",
                            {{"Tapioca Pearls", 16}, {"Grape Jelly", 10}, {"Berry Juice", 200}, {"Ice Cube", 11}}},
                      Drink{"milk-with-pieces", {{"Mango Boba", 16}, {"Milk", 200}, {"Mint Ice", 11}}},
                      Drink{"pouring", {{"Tea", 80}, {"Milk", 70}}, 0, false, {0, 1.8f}},
                      Drink{"full", {{"Tea", 150}, {"Berry Juice", 110}}, 2, true, {0.86f, 0.98f}}),
    [](const auto& paramInfo) {
      std::string name = paramInfo.param.name;
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

}  // namespace
