// The settings panel in the whole game: the gear opens it over the level in play, and closing it
// starts that level afresh.
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "core/support/GameSceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/Cup.h"
#include "gameplay/FluidHolder.h"
#include "gameplay/PowerupBubble.h"
#include "gameplay/PowerupManager.h"
#include "ui/Canvas_SettingsMenu.h"
#include "ui/IngredientDispenserButton.h"

using namespace quorvin::mox;

namespace {

struct SettingsFlowTest : mox_test::GameSceneTest {
  // Counts the powerup bubbles in the scene at the moment of the call, so the same helper shows
  // the one bubble before the tap and none after it.
  int Bubbles() { return static_cast<int>(app->engine().scene().FindObjectsOfType<PowerupBubble>().size()); }
};

TEST_F(SettingsFlowTest, ClosingTheSettingsStartsTheLevelInPlayAfresh) {
  // Level 5 in the record comes back as "level_0005" in the start event checked at the end.
  StartGame(Shipped(), [](PlayerData& record) { record.Level = 5; });
  LeaveHome();
  auto& button = engine::ui::RectTransform::Ensure(
      app->engine().scene().FindObjectOfType<ui::IngredientDispenserButton>()->gameObject());
  // The dispenser is held for half a second rather than tapped, and the cup must have something in
  // it afterwards. Otherwise the empty cup after the restart would prove nothing.
  driver->PressOn(button);
  driver->StepSeconds(0.5f);
  driver->ReleaseOn(button);
  game.powerupManager->TestCoin();
  driver->StepSeconds(1);
  ASSERT_FALSE(game.cup->FluidHolder().IngredientsInCup().empty());
  ASSERT_EQ(Bubbles(), 1);
  const auto level = game.gameController->ActiveLevel();
  // A baseline taken before the gear is tapped. Exactly one more event at the end means the level
  // started once more, not twice and not only when the panel opened or closed.
  const std::size_t starts = Progression().size();

  Tap(game.inGame->m_SettingsButton->gameObject());
  driver->Step();
  EXPECT_EQ(Bubbles(), 0) << "the level's bubbles go with the tap";
  ASSERT_TRUE(StepUntil([this] { return !game.inGame->GetCanvas().enabled(); }, 1));
  Tap(game.settingsMenu->m_CloseButton->gameObject());
  EXPECT_TRUE(game.inGame->GetCanvas().enabled());
  ASSERT_TRUE(StepUntil([this] { return !game.settingsMenu->GetCanvas().enabled(); }, 1));
  driver->StepSeconds(0.5f);

  EXPECT_EQ(game.gameController->ActiveLevel(), level) << "the same level";
  EXPECT_TRUE(game.cup->FluidHolder().IngredientsInCup().empty()) << "with an empty cup";
  ASSERT_EQ(Progression().size(), starts + 1);
  EXPECT_EQ(Progression().back(), ProgressionEvent("start", "normal", "level_0005"));
  // This is the same button reference as before the restart, so the test needs the dispenser
  // object to outlive it.
  driver->PressOn(button);
  driver->StepSeconds(0.5f);
  driver->ReleaseOn(button);
  driver->StepSeconds(0.5f);
  EXPECT_FALSE(game.cup->FluidHolder().IngredientsInCup().empty()) << "and it pours again";
}

}  // namespace
