/*
 * Plays the headless game scene through taps and simulated frames, then checks what the controller
 * leaves behind: the active level, the enabled canvases, the stored save and the recorded
 * progression calls. A test starts with StartGame, which rebuilds the engine over the same save
 * folder, leaves the home screen directly or by way of the star-level presentation, and usually
 * ends a level with Validate. Verdicts are fixed through the rank table, so most tests never pour
 * anything. Both the save and the analytics recorder outlive a restart within a test, so loops
 * have to overwrite the fields they depend on and either reset the recorder or look only at its
 * last call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/support/GameSceneTest.h"
#include "data/DataManager.h"
#include "data/support/LogCapture.h"
#include "gameplay/FluidDispenser.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "ui/Canvas_ChestRoom.h"
#include "ui/Canvas_InGame.h"
#include "ui/ChestRoomButton.h"
#include "ui/Canvas_StarLevelPresentation.h"
#include "ui/Canvas_StarLevelWin.h"
#include "sdk/haptics/HapticsSdk.h"
#include "toolkit/haptics/HapticsEngine.h"
#include "toolkit/sound/SoundEngine.h"
#include "ui/IngredientsUI.h"
#include "ui/IngredientDispenserButton.h"
#include "ui/PointerUpDownButton.h"
#include "ui/UIController.h"

using quorvin::mox::FluidDispenser;
using quorvin::mox::core::GameController;
using quorvin::mox::data::Content;
using quorvin::mox::data::DataManager;
using quorvin::mox::data::PlayerData;
using quorvin::mox::ui::UIController;

namespace {

// One rank for every grade, so that an untouched cup decides the verdict.
Content EveryGradeIs(bool win) {
  Content content = mox_test::GameSceneTest::Shipped();
  quorvin::mox::data::Rank rank = content.Ranks.front();
  // An untouched cup is graded 0, so the only rank has to start at 0; otherwise the lookup finds
  // none, which is the situation the last test here builds on purpose.
  rank.MinGrade = 0;
  rank.IsWin = win;
  content.Ranks = {rank};
  return content;
}

// Makes the save edit that StartGame runs before the scene is built. The level is captured by
// value because the lambda outlives this call. Clearing the pending flag matters in loops: a win
// at level 3 stores it, and the next start would then lead to the star-level presentation instead
// of a normal level.
auto AtLevel(int level) {
  return [level](PlayerData& record) {
    record.Level = level;
    record.PendingBossLevel = false;
  };
}

// Adds the route through a star level and a pouring probe to the scene fixture. The ASSERT macros
// in the void helpers return only from the helper itself, so a test carries on after a helper has
// failed.
struct GameControllerTest : mox_test::GameSceneTest {
  // Pressing the first dispenser button pours: the screens take touches.
  int PiecesPouredByAPress() {
    auto* button = app->engine().scene().FindObjectOfType<quorvin::mox::ui::IngredientDispenserButton>();
    int poured = 0;
    // The handler writes to a local by reference, so it must not run after this function returns.
    // The handle is declared after the counter and is therefore destroyed before it.
    auto counting = FluidDispenser::OnIngredientDispensed.Subscribe([&poured] { ++poured; });
    auto& rect = engine::ui::RectTransform::Ensure(button->gameObject());
    driver->PressOn(rect);
    // Half a simulated second of holding, then one more frame after the release. How many pieces
    // that gives is not fixed here, so compare the result with zero rather than with an exact
    // count.
    driver->StepSeconds(0.5f);
    driver->ReleaseOn(rect);
    driver->Step();
    return poured;
  }
  // A start on a pending boss level fades to the star-level presentation under the home screen.
  void LeaveHomeOverThePresentation() {
    // The start button is tapped only once the opening lock is gone; LeaveHome then does its own
    // wait for the lock that follows the tap.
    ASSERT_TRUE(StepUntil([] { return !UIController::IsLocked(); }, 3));
    LeaveHome();
  }
  // The star-level presentation's start button, then its exit.
  void StartStarLevel() {
    // The presentation must already be up, which LeaveHomeOverThePresentation brings about. The
    // wait below ends when the fade into the boss level has released the screens.
    ASSERT_TRUE(game.starLevelPresentation->GetCanvas().enabled());
    Tap(game.starLevelPresentation->m_StartButton->gameObject());
    ASSERT_TRUE(StepUntil([] { return !UIController::IsLocked(); }, 3));
  }
};

}  // namespace

TEST_F(GameControllerTest, AVerdictMovesTheStoredRecordAndReportsTheLevelCounter) {
  struct Case {
    const char* name;
    bool boss, win;
    int level, bossLevel;              // before
    int storedLevel, storedBossLevel;  // after the result screen is reached
    bool storedPending;
    std::vector<sdk::RecordedCall> progression;
  };
  // Level 7 is the last of the cycle 4 to 7, so winning it stores 8 and also makes a boss level
  // pending, while losing it changes nothing. In the boss case the start carries the boss counter
  // (2) but the result carries the normal one (11).
  const Case cases[] = {
      {"NormalWin", false, true, 7, 2, 8, 2, true,
       {ProgressionEvent("start", "normal", "level_0007"), ProgressionEvent("complete", "normal", "level_0007")}},
      {"NormalLoss", false, false, 7, 2, 7, 2, false,
       {ProgressionEvent("start", "normal", "level_0007"), ProgressionEvent("fail", "normal", "level_0007")}},
      // A lost boss level is given again later: neither counter moves, and the failure is reported
      // with the normal level's counter, as the win is.
      {"BossLoss", true, false, 11, 2, 11, 2, false,
       {ProgressionEvent("start", "boss", "level_0002"), ProgressionEvent("fail", "boss", "level_0011")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // StartGame leaves the analytics recorder alone, so without this reset the second case would
    // also find the first case's calls and the comparison of the whole list would fail.
    sdk::analytics::AnalyticsSdk::Reset();
    // All three fields are set because the edit is applied to the save that the previous case
    // left, not to a new one.
    StartGame(EveryGradeIs(c.win), [&c](PlayerData& record) {
      record.Level = c.level;
      record.BossLevel = c.bossLevel;
      record.PendingBossLevel = c.boss;
    });
    if (c.boss) {
      LeaveHomeOverThePresentation();
      StartStarLevel();
    } else {
      LeaveHome();
    }
    Validate();
    EXPECT_EQ(Progression(), c.progression);
    // Read back from disk rather than from the live record, so a change that was made but not
    // saved fails the test.
    const PlayerData stored = StoredRecord();
    EXPECT_EQ(stored.Level, c.storedLevel);
    EXPECT_EQ(stored.BossLevel, c.storedBossLevel);
    EXPECT_EQ(stored.PendingBossLevel, c.storedPending);
  }
}

TEST_F(GameControllerTest, TheFirstLevelsAreTutorialsAndTheThirdIntroducesIceCubes) {
  struct Case {
    int level;
    int currency;  // enough for the cheap roulette makes the shop tutorial due from level 2 on
    bool tutorialLevel, iceCubeTutorial;
  };
  // Level 2 runs twice: with no coins the ice-cube tutorial comes up, and with 99999 it gives way
  // because the shop tutorial is due.
  for (Case c : {Case{0, 0, true, false}, Case{1, 0, true, false}, Case{2, 0, false, true}, Case{2, 99999, false, false},
                 Case{3, 0, false, false}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.currency) + " coins");
    StartGame(Shipped(), [c](PlayerData& record) {
      AtLevel(c.level)(record);
      record.Currency = c.currency;
    });
    // A hidden settings button is the visible sign of a tutorial level, hence the negation. It can
    // be read straight after StartGame, without leaving the home screen.
    EXPECT_EQ(!game.inGame->m_SettingsButton->gameObject().activeSelf(), c.tutorialLevel);
    // The ice-cube tutorial holds a dispenser button back, to pop it in.
    bool heldBack = false;
    engine::Transform& row = *game.inGame->m_IngredientsUI->transform().GetChild(0);
    // Held back means a scale of exactly 0, and one such button is enough. Scanning the first row
    // suffices because the content loader insists that level 2 has its ice cube on that row's
    // third button.
    for (int i = 0; i < row.childCount(); ++i) heldBack |= row.GetChild(i)->localScale().x == 0;
    EXPECT_EQ(heldBack, c.iceCubeTutorial);
  }
}

TEST_F(GameControllerTest, StartUpTakesSoundAndVibrationFromTheRecord) {
  sdk::haptics::HapticsSdk::SimulateSupport(true);
  for (bool sound : {false, true})
    for (bool haptics : {false, true}) {
      SCOPED_TRACE(std::string("sound ") + (sound ? "on" : "off") + ", vibration " + (haptics ? "on" : "off"));
      // Set to the opposite of the expected value first, so a start-up that ignored the record
      // could not pass by leaving the old setting in place.
      nimbrel::haptics::HapticsEngine::EnableHaptics(!haptics);
      StartGame(Shipped(), [=](PlayerData& record) {
        record.SoundEnabled = sound;
        record.HapticsEnabled = haptics;
      });
      EXPECT_EQ(nimbrel::sound::SoundEngine::SoundEnabled(), sound);
      EXPECT_EQ(nimbrel::haptics::HapticsEngine::HapticsEnabled(), haptics);
    }
  // These settings are static and the fixture's TearDown does not touch them, so they are put back
  // here for the tests that follow.
  sdk::haptics::HapticsSdk::Reset();
  nimbrel::haptics::HapticsEngine::EnableHaptics(true);
}

TEST_F(GameControllerTest, TheWayOnFromAResultSetsTheLevelUpWhileTheScreenIsBlack) {
  struct Case {
    bool win;
    void (*choice)(GameController&);  // what the win or lose screen's button asks for
    int nextLevel;
    const char* nextLevelName;
    bool retry;
  };
  // The lambdas capture nothing, which is what lets them convert to the plain function pointer in
  // Case. The controller is called directly, in place of a tap on the result screen's button.
  for (Case c : {Case{true, [](GameController& g) { g.NextNormalLevel(); }, 6, "level_0006", false},
                 Case{false, [](GameController& g) { g.RetryFlow(); }, 5, "level_0005", true}}) {
    SCOPED_TRACE(c.retry ? "retry" : "next level");
    StartGame(EveryGradeIs(c.win), AtLevel(5));
    LeaveHome();
    Validate();
    const auto played = game.gameController->ActiveLevel();
    c.choice(*game.gameController);
    driver->StepSeconds(UIController::BLACK_FADE_DURATION / 2);
    // Compares the pointers themselves: halfway through the fade it must still be the very same
    // level. After 2.5 fade durations in all, the check below compares the levels by content
    // instead.
    EXPECT_EQ(game.gameController->ActiveLevel(), played) << "nothing changes before the screen is black";
    driver->StepSeconds(2 * UIController::BLACK_FADE_DURATION);
    EXPECT_FALSE(UIController::IsLocked());
    EXPECT_EQ(*game.gameController->ActiveLevel(), *DataManager::GetLevel(c.nextLevel));
    EXPECT_EQ(game.gameController->IsRetry(), c.retry);
    // Only the last call is compared, because the recorder still holds the calls of the earlier
    // level and of the earlier case.
    EXPECT_EQ(Progression().back(), ProgressionEvent("start", "normal", c.nextLevelName));
  }
}

TEST_F(GameControllerTest, WinningTheFourthLevelOfACycleMakesABossLevelPending) {
  struct Case {
    int level;
    bool pending;
  };
  // Levels count from 0 and a cycle has four, so the flag is expected when level + 1 divides by 4:
  // 3 gives 4 and 7 gives 8, while 2 and 4 give 3 and 5.
  for (Case c : {Case{2, false}, Case{3, true}, Case{4, false}, Case{7, true}}) {
    SCOPED_TRACE(c.level);
    StartGame(EveryGradeIs(true), AtLevel(c.level));
    LeaveHome();
    Validate();
    // Saved before any result screen, so leaving the game there keeps it.
    const PlayerData stored = StoredRecord();
    EXPECT_EQ(stored.Level, c.level + 1);
    EXPECT_EQ(stored.PendingBossLevel, c.pending);
  }
}

TEST_F(GameControllerTest, APendingBossLevelComesFirstWhenTheGameStartsAgain) {
  StartGame(EveryGradeIs(true), AtLevel(3));
  LeaveHome();
  Validate();
  // No edit this time, so the pending flag can only come from what the first run saved.
  StartGame(EveryGradeIs(true));
  LeaveHomeOverThePresentation();
  // The star-level presentation, with no normal level set up behind it.
  EXPECT_TRUE(game.starLevelPresentation->GetCanvas().enabled());
  EXPECT_EQ(game.starLevelPresentation->m_LevelIndex->text(), "1");
  EXPECT_EQ(game.gameController->ActiveLevel(), nullptr);
  // The two calls are the start and the completion of level 3 from the first run, which the
  // recorder kept across the restart.
  EXPECT_EQ(Progression().size(), 2u) << "no new level start";

  StartStarLevel();
  EXPECT_TRUE(game.gameController->IsBossLevel());
  // The record's boss counter was never set here, so it is the initial 0; the presentation shows
  // it counted from 1.
  EXPECT_EQ(*game.gameController->ActiveLevel(), *DataManager::GetBossLevel(0)->Levels[0]);
  EXPECT_FALSE(game.starLevelPresentation->GetCanvas().enabled());
  EXPECT_TRUE(game.inGame->GetCanvas().enabled());
  EXPECT_FALSE(StoredRecord().PendingBossLevel) << "taken as soon as the boss level starts";
  EXPECT_EQ(Progression().back(), ProgressionEvent("start", "boss", "level_0000"));
}

TEST_F(GameControllerTest, BossLevelChainsItsSubLevelsAndReportsBothCounters) {
  StartGame(EveryGradeIs(true), [](PlayerData& record) {
    record.Level = 11;
    record.BossLevel = 2;
    record.PendingBossLevel = true;
    record.HasSeenShopTutorial = true;  // else the star level's coins start it on the next level
  });
  LeaveHomeOverThePresentation();
  StartStarLevel();
  // Taken before the win, since winning moves the boss counter from 2 to 3 and the same call would
  // then look up another boss level. More than one sub-level is needed, or nothing would be
  // chained.
  const auto subLevels = static_cast<int>(DataManager::GetPlayerCurrentBossLevel()->Levels.size());
  ASSERT_GT(subLevels, 1);
  for (int sub = 0; sub < subLevels; ++sub) {
    SCOPED_TRACE(sub);
    EXPECT_EQ(game.gameController->BossSubLevel(), sub);
    EXPECT_EQ(*game.gameController->ActiveLevel(), *DataManager::GetPlayerCurrentBossLevel()->Levels[static_cast<std::size_t>(sub)]);
    EXPECT_FALSE(game.starLevelWin->GetCanvas().enabled()) << "no result screen between sub-levels";
    // The forced win moves on to the next sub-level, which the next pass checks first. After the
    // last one the loop ends with the star-level win screen up.
    Validate();
  }
  EXPECT_TRUE(game.starLevelWin->GetCanvas().enabled());
  EXPECT_TRUE(game.inGame->GetCanvas().enabled()) << "the last cup stays beneath";
  // However many sub-levels there are, one start and one completion are reported: the start with
  // boss counter 2, the completion with normal level 11.
  EXPECT_EQ(Progression(), (std::vector{ProgressionEvent("start", "boss", "level_0002"),
                                        ProgressionEvent("complete", "boss", "level_0011")}));
  const PlayerData stored = StoredRecord();
  EXPECT_EQ(stored.BossLevel, 3);
  EXPECT_EQ(stored.Level, 11) << "a boss level leaves the normal level where it was";

  Tap(game.starLevelWin->m_OKButton->gameObject());
  ASSERT_TRUE(StepUntil([] { return !UIController::IsLocked(); }, 3));
  EXPECT_FALSE(game.starLevelWin->GetCanvas().enabled());
  EXPECT_FALSE(game.gameController->IsBossLevel());
  EXPECT_EQ(*game.gameController->ActiveLevel(), *DataManager::GetLevel(11));
  EXPECT_EQ(Progression().back(), ProgressionEvent("start", "normal", "level_0011"));
}

TEST_F(GameControllerTest, TheChestRoomSpendsTheKeysOnTheWayInAndLeadsOnToTheNextLevelOrTheStarLevel) {
  for (bool pending : {false, true}) {
    SCOPED_TRACE(pending ? "a boss level pending" : "no boss level pending");
    sdk::publisher::PublisherSdk::Reset();  // no interstitial left over the screens
    sdk::analytics::AnalyticsSdk::Reset();
    StartGame(EveryGradeIs(true), [](PlayerData& record) {
      record.Level = 6;
      record.Keys = DataManager::CHEST_KEY_COUNT;
      record.HasSeenShopTutorial = true;  // the chests' coins may pay for a roulette: no shop tour after them
    });
    LeaveHome();
    // Set on the live record only after leaving home; in the save it would have sent the start to
    // the star-level presentation, and level 6 would not have been started.
    DataManager::PlayerData().PendingBossLevel = pending;
    game.gameController->GameToChestRoom();  // the win screen's chest-room button
    // Read before another frame runs, so the keys must be spent and saved by the call itself and
    // not when the chest room appears.
    EXPECT_EQ(StoredRecord().Keys, 0);
    ASSERT_TRUE(StepUntil([] { return !UIController::IsLocked(); }, 6));
    ASSERT_TRUE(game.chestRoom->GetCanvas().enabled());
    for (int i = 0; i < 3; ++i) Tap(game.chestRoom->Buttons()[static_cast<std::size_t>(i)]->gameObject());
    driver->StepSeconds(3);  // the offers come up
    Tap(game.chestRoom->m_NoThanksButton->gameObject());
    ASSERT_TRUE(StepUntil([] { return !UIController::IsLocked(); }, 3));
    EXPECT_FALSE(game.chestRoom->GetCanvas().enabled());
    EXPECT_EQ(game.starLevelPresentation->GetCanvas().enabled(), pending);
    // Leaving home recorded one start of level 6. Without a star level the same level is started a
    // second time, since it was never validated; with one, the presentation takes its place.
    EXPECT_EQ(Progression().size(), pending ? 1u : 2u) << "the level is set up again only without a star level";
    EXPECT_EQ(Progression().back(), ProgressionEvent("start", "normal", "level_0006"));
  }
}

TEST_F(GameControllerTest, ABossCupCarriedOutOfThePlayAreaIsValidated) {
  StartGame(EveryGradeIs(true), [](PlayerData& record) { record.PendingBossLevel = true; });
  LeaveHomeOverThePresentation();
  StartStarLevel();
  // Nothing taps validate here: the cup leaving the play area has to begin the validation by
  // itself within 60 simulated seconds. Reaching sub-level 1 afterwards shows that the forced win
  // was counted.
  ASSERT_TRUE(StepUntil([this] { return game.gameController->IsValidating(); }, 60)) << "the belt never took the cup out";
  ASSERT_TRUE(StepUntil([this] { return !game.gameController->IsValidating(); }, 30));
  EXPECT_EQ(game.gameController->BossSubLevel(), 1);
}

TEST_F(GameControllerTest, AFailedRankLookupStillGivesTheScreensBack) {
  Content content = Shipped();
  // Raised after loading, because the loader refuses content in which grade 0 earns no rank.
  for (auto& rank : content.Ranks) rank.MinGrade += 10;  // an empty cup's grade of 0 has no rank
  StartGame(std::move(content), AtLevel(1));
  LeaveHome();
  mox_test::LogCapture logs;
  // Tapped by hand because Validate asserts that validation is under way after the tap, whereas
  // here it has to be over after one more frame.
  Tap(app->engine().scene().FindObjectOfType<quorvin::mox::ui::ValidationButton>()->gameObject());
  driver->Step();

  ASSERT_EQ(logs.Errors().size(), 1u);
  EXPECT_NE(logs.Errors()[0].find("[GameController] Validation failed"), std::string::npos) << logs.Errors()[0];
  EXPECT_FALSE(UIController::IsLocked());
  EXPECT_FALSE(game.gameController->IsValidating());
  EXPECT_GT(PiecesPouredByAPress(), 0) << "the player can go on pouring";
  EXPECT_EQ(StoredRecord().Level, 1);
}
