// The built-in player goes on from the result screens in one run of the game, as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/AutoPlayer.h"
#include "core/GameController.h"
#include "core/support/GameSceneTest.h"
#include "data/DataManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "sdk/publisher/PublisherSdk.h"
#include "ui/Canvas_Lose.h"
#include "ui/Canvas_Win.h"
#include "ui/Canvas_StarLevelPresentation.h"
#include "ui/PointerUpDownButton.h"
#include "ui/UIController.h"

using quorvin::mox::core::AutoPlayer;
using quorvin::mox::core::GameController;
using quorvin::mox::data::DataManager;
using quorvin::mox::ui::UIController;

namespace {

// Adds two readings of what the result screens told the player and the statistics, so that both
// can be set against the stored record.
struct ResultScreensTest : mox_test::GameSceneTest {
  // The coins the win screen announced, from its "+N <coin>" label.
  int AnnouncedCoins() const { return std::stoi(game.win->m_MoneyGainText->text().substr(1)); }

  // The statistics events the result screens sent, as "key=value", from the SDK's own record.
  std::vector<std::string> EndScreenEvents() const {
    // The record holds one JSON object per line, and other calls are skipped. The time varies
    // between runs, so it becomes T; the keys of one call come out in alphabetical order, as the
    // json library sorts them.
    std::vector<std::string> out;
    std::ifstream in(dataDir / "publisher.jsonl");
    for (std::string line; std::getline(in, line);) {
      const nlohmann::json call = nlohmann::json::parse(line);
      if (call["call"] != "event" || call["args"]["id"] != "self_InGame") continue;
      for (const auto& [key, value] : call["args"].items())
        if (key != "id") out.push_back(key + "=" + (key == "time" ? "T" : value.get<std::string>()));
    }
    return out;
  }
};

}  // namespace

TEST_F(ResultScreensTest, ThePlayerGoesFromLevelToLevelThroughTheResultScreensInOneRun) {
  // The shop's tutorial would spend the third level's coins on a roulette (TutorialPlayTest).
  StartGame(Shipped(), [](PlayerData& r) { r.HasSeenShopTutorial = true; });
  // Kept so that the end of the test can tell one continuous run from a restart, which would
  // create another controller.
  const GameController* controller = GameController::instance;
  int coins = StoredRecord().Currency;
  AutoPlayer player(*driver);
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE(level);
    auto report = player.PlayLevel();
    ASSERT_TRUE(report) << player.StopReason();
    ASSERT_TRUE(report->win);
    EXPECT_EQ(report->level, level);
    // Read while the win screen is still open; MoveOn leaves it.
    coins += AnnouncedCoins();
    ASSERT_TRUE(player.MoveOn(*report)) << player.StopReason();
    EXPECT_EQ(*game.gameController->ActiveLevel(), *DataManager::GetLevel(level + 1));
  }

  // The fourth level, served empty, is lost; the player tries again.
  ASSERT_TRUE(StepUntil([] { return !UIController::IsLocked(); }, 5));
  // Nothing has been poured at this point, so the cup is judged empty.
  Validate();
  EXPECT_TRUE(game.lose->GetCanvas().enabled());
  Tap(game.lose->m_TryAgainButton->gameObject());
  ASSERT_TRUE(StepUntil([] { return !UIController::IsLocked(); }, 5));
  // Trying again must replay the same level as a retry, and the report below confirms it with
  // index 3 once more.
  EXPECT_TRUE(game.gameController->IsRetry());
  EXPECT_FALSE(game.lose->GetCanvas().enabled());
  auto report = player.PlayLevel();
  ASSERT_TRUE(report) << player.StopReason();
  EXPECT_TRUE(report->win);
  EXPECT_EQ(report->level, 3);
  coins += AnnouncedCoins();
  ASSERT_TRUE(player.MoveOn(*report)) << player.StopReason();
  ASSERT_TRUE(StepUntil([] { return !UIController::IsLocked(); }, 5));
  EXPECT_TRUE(game.starLevelPresentation->GetCanvas().enabled()) << "the star level's video leads to its presentation";

  EXPECT_EQ(GameController::instance, controller) << "never restarted";
  const auto stored = StoredRecord();
  // Indices 0 to 3 have been won and the loss moved nothing, so the next level is 4. The fourth
  // win also makes a star level due.
  EXPECT_EQ(stored.Level, 4);
  EXPECT_TRUE(stored.PendingBossLevel);
  EXPECT_EQ(stored.Currency, coins);
  const std::vector<std::string> win{"result=0", "level=", "time=T"}, lose{"level=", "result=1", "time=T"};
  std::vector<std::string> expected;
  // A win is reported after the record has moved on, a loss before: winning index 0 sends level=2,
  // losing index 3 sends level=4, and winning it on the second try sends level=5.
  for (auto [shape, level] : {std::pair{&win, "2"}, {&win, "3"}, {&win, "4"}, {&lose, "4"}, {&win, "5"}})
    for (const std::string& e : *shape) expected.push_back(e == "level=" ? e + level : e);
  EXPECT_EQ(EndScreenEvents(), expected) << "each screen's events, in order, with the displayed level";
}

TEST_F(ResultScreensTest, ATapDuringTheWinSequenceDoesNothing) {
  Content content = Shipped();
  content.Ranks.front().MinGrade = 0;  // an empty cup wins
  content.Ranks.front().IsWin = true;
  // With one rank left and its minimum grade at 0, whatever is served gets that rank, so the
  // outcome doesn't depend on how the cup was filled.
  content.Ranks.resize(1);
  StartGame(std::move(content));
  LeaveHome();
  int next = 0;
  auto counting = quorvin::mox::ui::Canvas_Win::OnNextLevelIntent.Subscribe([&next] { ++next; });
  // Taps the button itself and doesn't wait for the sequence to end, since the test needs to act
  // in the middle of it.
  Tap(app->engine().scene().FindObjectOfType<quorvin::mox::ui::ValidationButton>()->gameObject());
  // The next-level button is on screen while the mystery gauge still fills: the "Validation" lock holds it.
  auto& button = game.win->m_NextLevelButton->transform();
  // The button has grown to nearly full size here and could be tapped, so the lock is what must
  // stop it and not its absence.
  ASSERT_TRUE(StepUntil([&] { return button.localScale().x > 0.99f; }, 10));
  ASSERT_TRUE(game.gameController->IsValidating());
  Tap(button.gameObject());
  EXPECT_EQ(next, 0);
  ASSERT_TRUE(StepUntil([this] { return !game.gameController->IsValidating(); }, 30)) << UIController::IsLocked();
  Tap(button.gameObject());
  EXPECT_EQ(next, 1) << "once the sequence is over";
}

TEST_F(ResultScreensTest, SkippingTheFourthLevelOfACycleGoesOnToTheNextNormalLevel) {
  Content content = Shipped();
  content.Ranks.front().MinGrade = 0;  // an empty cup loses
  content.Ranks.front().IsWin = false;
  content.Ranks.resize(1);
  // Index 3 is the fourth level, whose win would make a star level due.
  StartGame(std::move(content), [](PlayerData& record) { record.Level = 3; });
  LeaveHome();
  Validate();
  ASSERT_TRUE(game.lose->GetCanvas().enabled());
  Tap(game.lose->m_SkipButton->gameObject());
  // Skipping is paid for with a rewarded video, so game time runs for its full length and 0.2 s
  // more to let the reward arrive.
  driver->StepSeconds(static_cast<float>(sdk::publisher::PublisherSdk::RewardedSeconds()) + 0.2f);
  ASSERT_TRUE(StepUntil([] { return !UIController::IsLocked(); }, 3));
  EXPECT_EQ(*game.gameController->ActiveLevel(), *DataManager::GetLevel(4));
  EXPECT_FALSE(game.gameController->IsBossLevel());
  const auto stored = StoredRecord();
  EXPECT_EQ(stored.Level, 4);
  EXPECT_FALSE(stored.PendingBossLevel) << "a skip makes no star level due";
}

TEST_F(ResultScreensTest, TheWinScreensCupPictureHoldsTheCupAsPlayLeftIt) {
  Content content = Shipped();
  content.Ranks.front().MinGrade = 0;  // an empty cup wins
  content.Ranks.front().IsWin = true;
  content.Ranks.resize(1);
  StartGame(std::move(content));
  LeaveHome();
  const std::string frame = (dataDir / "frame.png").string();
  ASSERT_TRUE(app->renderer().SaveFrame(frame));  // one frame of play drawn, as a window draws them all
  driver->Step();
  Validate();
  ASSERT_TRUE(app->renderer().SaveFrame(frame));
  driver->Step();
  // Over the darkened counter, only the glass's rim and highlights are this bright.
  const engine::Vec2 at = driver->ScreenPointOf(*engine::ui::RectTransform::Of(game.win->m_Cup->gameObject()));
  int bright = 0;
  // Samples 81 by 121 pixels around that point, 9801 in all, so a shift of a few pixels in the
  // layout doesn't matter.
  for (int dx = -40; dx <= 40; ++dx)
    for (int dy = -60; dy <= 60; ++dy) {
      const engine::Color c = app->renderer().ReadPixel(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
      // The lowest channel has to pass 0.75, which lets through near-white pixels but no strong
      // colour: a bright yellow with little blue doesn't count.
      bright += std::min({c.r, c.g, c.b}) > 0.75f;
    }
  // Thirty pixels are about 0.3 percent of the area: enough to rule out a blank picture without
  // fixing the exact look of the glass.
  EXPECT_GT(bright, 30);
}
