/*
 * Plays the shortest complete paths through the running game: the home screen, a first level won
 * by the built-in player, quitting, music and the cup's shadow. Each test starts a game with
 * StartGame, drives it by taps, key presses or an AutoPlayer, and then compares the screens with
 * the stored record or the reported events. LeaveHome must come before a test taps anything on the
 * in-game screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/AutoPlayer.h"
#include "core/GameController.h"
#include "core/support/GameSceneTest.h"
#include "data/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "gameplay/Cup.h"
#include "publisher/ExitPanelScript.h"
#include "publisher/PimloManager.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Main.h"
#include "ui/IngredientDispenserButton.h"

using quorvin::mox::core::AutoPlayer;
using quorvin::mox::data::DataManager;
using quorvin::mox::data::Ingredient;

using CoreLoopTest = mox_test::GameSceneTest;

TEST_F(CoreLoopTest, TheHomeScreenCoversAFirstLevelReadyToPlay) {
  StartGame();
  EXPECT_TRUE(game.home->gameObject().activeInHierarchy());
  EXPECT_TRUE(game.home->GetCanvas().enabled());
  EXPECT_TRUE(game.inGame->GetCanvas().enabled());
  // Compared as pointers: the controller plays the catalog's own level and not an equal copy.
  EXPECT_EQ(game.gameController->ActiveLevel(), DataManager::GetLevel(0));

  LeaveHome();
  EXPECT_FALSE(game.home->gameObject().activeInHierarchy());
  // One dispenser button per entry of the line-up, in its order.
  std::vector<const Ingredient*> shown;
  for (auto* button : app->engine().scene().FindObjectsOfType<quorvin::mox::ui::IngredientDispenserButton>())
    shown.push_back(button->ActiveIngredient());
  EXPECT_EQ(shown, *DataManager::GetLevel(0)->GetUIIngredients());
  // The level lies ready behind the home screen, yet one start event in all is reported by the
  // time that screen has gone.
  EXPECT_EQ(Progression(), std::vector{ProgressionEvent("start", "normal", "level_0000")});
}

TEST_F(CoreLoopTest, TheBuiltInPlayerWinsTheFirstLevelThroughTheScreens) {
  StartGame();
  AutoPlayer player(*driver);
  auto report = player.PlayLevel();
  ASSERT_TRUE(report) << player.StopReason();
  EXPECT_TRUE(report->win) << quorvin::mox::core::PlayReport::Describe(*report);
  EXPECT_EQ(report->level, 0);
  // The recipe closest to what was poured must be the one ordered; a win alone wouldn't show that.
  EXPECT_EQ(report->nearestRecipe, report->recipe);
  EXPECT_EQ(StoredRecord().Level, 1);
  // The list is compared whole, so a second start event or one from the next level would fail
  // here.
  EXPECT_EQ(Progression(), (std::vector{ProgressionEvent("start", "normal", "level_0000"),
                                        ProgressionEvent("complete", "normal", "level_0000")}));
}

TEST_F(CoreLoopTest, TheBackKeyAsksBeforeQuittingAndPausesTheGameMeanwhile) {
  StartGame();
  LeaveHome();
  auto& panel = *game.pimlo->ExitPanel->GetComponent<quorvin::mox::publisher::ExitPanelScript>();
  auto askToQuit = [&] {
    engine::Input::PressBack();
    driver->Step();
    ASSERT_TRUE(panel.gameObject().activeInHierarchy());
    // A time scale of 0 stops game time but not frames, so the panel still gets its steps and its
    // taps.
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    driver->Step();  // the panel's buttons are bound on its first frame
  };
  askToQuit();
  Tap(panel.m_cancelBtn->gameObject());
  EXPECT_FALSE(panel.gameObject().activeInHierarchy());
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_FALSE(app->engine().QuitRequested());

  // Asking a second time shows that cancelling left the panel able to open again.
  askToQuit();
  Tap(panel.m_sureBtn->gameObject());
  EXPECT_TRUE(app->engine().QuitRequested());
}

TEST_F(CoreLoopTest, TheMusicFollowsTheSoundSetting) {
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound);
    // Starts the game afresh for each setting, so the choice is read from the stored record and
    // not switched while the music plays.
    StartGame(Shipped(), [sound](PlayerData& record) { record.SoundEnabled = sound; });
    EXPECT_EQ(game.pimlo->BGM->isActiveAndEnabled() && game.pimlo->BGM->isPlaying(), sound);
  }
}

// The result screen shows the cup's picture instead of the cup: the cup's shadow leaves the counter
// with it, and both are back on the next level.
TEST_F(CoreLoopTest, TheCupsShadowLeavesTheCounterWithTheCup) {
  StartGame(Shipped(), [](PlayerData& record) { record.Level = 5; });
  LeaveHome();
  const engine::Camera& camera = *engine::Camera::main();
  engine::GameObject* shadow = app->engine().scene().Find("CupShadow");
  ASSERT_NE(shadow, nullptr);
  // Tests the object's layer bit in the camera's mask: an object on layer 5 is drawn when bit 5 is
  // set. The object stays active either way, so activeInHierarchy wouldn't show the difference.
  auto drawn = [&camera](const engine::GameObject& o) { return (camera.cullingMask() >> o.layer() & 1u) != 0; };
  engine::GameObject& cup = game.gameController->m_Cup->gameObject();
  EXPECT_TRUE(drawn(cup) && drawn(*shadow));
  AutoPlayer player(*driver);
  auto level = player.PlayLevel();
  ASSERT_TRUE(level) << player.StopReason();
  // Must be read before MoveOn, while the result screen is still up.
  EXPECT_FALSE(drawn(cup) || drawn(*shadow));
  ASSERT_TRUE(player.MoveOn(*level)) << player.StopReason();
  EXPECT_TRUE(drawn(cup) && drawn(*shadow));
}
