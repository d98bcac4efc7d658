// The built-in player through the screens between levels: star levels and the chest room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/AutoPlayer.h"
#include "core/GameController.h"
#include "core/PlayReport.h"
#include "core/support/GameSceneTest.h"
#include "data/DataManager.h"
#include "ui/Canvas_ChestRoom.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Label.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_MysteryCup.h"
#include "ui/ChestRoomButton.h"
#include "ui/MoneyWidget.h"

using quorvin::mox::core::AutoPlayer;
using quorvin::mox::data::DataManager;

namespace {

// The player's report as text lines, kept in memory.
struct ReportLines {
  // Must stay above report, which is built from this handle: members are initialized in the order
  // they are declared. The temporary file disappears when it is closed.
  std::FILE* file = std::tmpfile();
  quorvin::mox::core::PlayReport report{quorvin::mox::core::PlayReport::Format::Text, file};
  ~ReportLines() { std::fclose(file); }
  std::vector<std::string> Lines() {
    // Flushing pushes buffered text into the file before it is read from the start. Reading then
    // runs to the end of the file, which is also what C requires before the report may write to
    // the same stream again.
    std::fflush(file);
    std::rewind(file);
    std::vector<std::string> lines;
    // A line of more than 511 characters would come back as two entries, and Has would not find
    // it.
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, file)) lines.emplace_back(buffer, std::strcspn(buffer, "\n"));
    return lines;
  }
  // Compares whole lines, so the spacing between the fields has to match too.
  bool Has(const std::string& line) {
    std::vector<std::string> all = Lines();
    return std::find(all.begin(), all.end(), line) != all.end();
  }
};

}  // namespace

using BonusScreensTest = mox_test::GameSceneTest;

TEST_F(BonusScreensTest, TheBuiltInPlayerPlaysAStarLevelThroughItsSubLevelsAndGoesBackToNormalLevels) {
  StartGame(Shipped(), [](PlayerData& record) {
    record.Level = 4;
    record.PendingBossLevel = true;
  });
  AutoPlayer player(*driver);
  ReportLines lines;
  player.SetReport(&lines.report);
  // The count comes from the shipped star level, so the loop follows the content if that level
  // gains or loses a sub-level.
  const auto subLevels = static_cast<int>(DataManager::GetBossLevel(0)->Levels.size());
  for (int sub = 0; sub < subLevels; ++sub) {
    SCOPED_TRACE(sub);
    // MoveOn isn't called between the rounds: PlayLevel itself has to get past the screens the
    // last sub-level left open.
    auto report = player.PlayLevel();
    ASSERT_TRUE(report) << player.StopReason();
    EXPECT_TRUE(report->bossLevel);
    // During a star level the report doesn't carry the normal level, which is 4 in this record;
    // that number returns with the normal level played after the loop.
    EXPECT_EQ(report->level, 0);
    ASSERT_TRUE(report->win) << quorvin::mox::core::PlayReport::Describe(*report);
  }
  auto normal = player.PlayLevel();
  ASSERT_TRUE(normal) << player.StopReason();
  EXPECT_FALSE(normal->bossLevel);
  EXPECT_EQ(normal->level, 4);
  const PlayerData stored = StoredRecord();
  // Finishing the last sub-level moves the star count from 0 to 1 and clears the pending flag, so
  // the next start doesn't offer the same star level again.
  EXPECT_EQ(stored.BossLevel, 1);
  EXPECT_FALSE(stored.PendingBossLevel);
  EXPECT_TRUE(lines.Has("starwin  coins 500  keys 0")) << "the first star slot's coins" << ::testing::PrintToString(lines.Lines());
}

TEST_F(BonusScreensTest, TheBuiltInPlayerOpensAChestPerKeyAndDeclinesMoreKeys) {
  StartGame(Shipped(), [](PlayerData& record) {
    record.Level = 6;
    record.Keys = DataManager::CHEST_KEY_COUNT;
  });
  const int coins = StoredRecord().Currency;
  // Neither value can be -1 in a real record, so a -1 in a failure means the leaving event never
  // came.
  int coinsOnLeaving = -1, keysOnLeaving = -1;
  // Read at the moment of leaving, because the level played afterwards pays its own coins and
  // would blur the sum.
  engine::Subscription leaving = quorvin::mox::ui::Canvas_ChestRoom::OnNextIntent.Subscribe([&] {
    coinsOnLeaving = DataManager::PlayerData().Currency;
    keysOnLeaving = DataManager::PlayerData().Keys;
  });
  AutoPlayer player(*driver);
  ReportLines lines;
  player.SetReport(&lines.report);
  game.gameController->GameToChestRoom();  // what the win screen's chest-room button asks for; keys spent
  auto report = player.PlayLevel();
  ASSERT_TRUE(report) << player.StopReason();
  EXPECT_EQ(report->level, 6);
  int opened = 0, shownCoins = 0;
  for (auto* chest : game.chestRoom->Buttons()) {
    // Claimed adds 1 for each opened chest. Coins are summed just for chests whose coin display is
    // active, so a chest with another kind of reward doesn't add a stale label.
    opened += chest->Claimed();
    if (chest->Claimed() && chest->m_CoinRewardContainer->activeSelf()) shownCoins += std::stoi(chest->m_CoinRewardText->text());
  }
  EXPECT_EQ(opened, 3);
  EXPECT_EQ(game.chestRoom->CurrentKeyBatch(), 0) << "no video watched";
  EXPECT_EQ(coinsOnLeaving, coins + shownCoins) << "the coins the chests showed";
  EXPECT_EQ(keysOnLeaving, 0) << "spent on the way in";
  EXPECT_TRUE(lines.Has("chest  coins " + std::to_string(shownCoins) + "  keys 0")) << ::testing::PrintToString(lines.Lines());
}

// From a fresh record: the first cycle of four wins, its star level, the keys of the bubbles spent
// in the chest room, and the tenth win's full mystery gauge; the record then holds what the screens showed.
TEST_F(BonusScreensTest, FromAFreshRecordThroughAStarLevelTheChestRoomAndTheMysteryCup) {
  StartGame();
  AutoPlayer player(*driver);
  ReportLines lines;
  player.SetReport(&lines.report);
  int subLevelsWon = 0, chestVisits = 0, cups = 0;
  engine::Subscription chest =
      quorvin::mox::ui::Canvas_ChestRoom::OnNextIntent.Subscribe([&] { ++chestVisits; });
  engine::Subscription cup = quorvin::mox::ui::Canvas_MysteryCup::OnCompletionIntent.Subscribe([&] { ++cups; });
  constexpr int MAX_LEVELS = 24;
  // Runs until a mystery cup, a chest room visit and three star sub-levels have all happened, in
  // whatever order they come. The cap of 24 levels ends the loop if one of them never does; the
  // counts below then fail.
  for (int played = 0; played < MAX_LEVELS && !(cups > 0 && chestVisits > 0 && subLevelsWon >= 3); ++played) {
    auto report = player.PlayLevel();
    ASSERT_TRUE(report) << player.StopReason();
    ASSERT_TRUE(report->win) << quorvin::mox::core::PlayReport::Describe(*report);
    subLevelsWon += report->bossLevel;
    ASSERT_TRUE(player.MoveOn(*report)) << player.StopReason();
  }
  // Past every screen, and the rest of a star level that fell due on the way, back to a normal level.
  auto back = player.PlayLevel();
  ASSERT_TRUE(back) << player.StopReason();
  for (int more = 0; back->bossLevel && more < 3; ++more) {  // a star level has at most three sub-levels
    ASSERT_TRUE(player.MoveOn(*back)) << player.StopReason();
    back = player.PlayLevel();
    ASSERT_TRUE(back) << player.StopReason();
  }
  EXPECT_FALSE(back->bossLevel) << ::testing::PrintToString(lines.Lines());
  EXPECT_GE(subLevelsWon, 3);
  EXPECT_GE(chestVisits, 1);
  EXPECT_EQ(cups, 1);

  const PlayerData stored = StoredRecord();
  EXPECT_GE(stored.BossLevel, 1);
  // The cup is expected to give the first skin in the catalog's mystery-box list.
  const quorvin::mox::data::BaseSkin* mystery = DataManager::GetSkinsByUnlockMethod(
      quorvin::mox::data::SkinUnlockMethod::MysteryBox).front();
  EXPECT_TRUE(std::find(stored.UnlockedSkins.begin(), stored.UnlockedSkins.end(), mystery->name) !=
              stored.UnlockedSkins.end());
  // What the screens showed is what the record holds.
  EXPECT_EQ(stored.Level, back->level + 1);
  // Levels count from zero but are displayed from one: after winning index 10 the screen still
  // reads 11, the same number the record now stores as the next index.
  EXPECT_NE(game.inGame->m_LevelText->text().find(std::to_string(back->level + 1)), std::string::npos)
      << game.inGame->m_LevelText->text();
  auto* money = app->engine().scene().FindObjectOfType<quorvin::mox::ui::MoneyWidget>();
  ASSERT_NE(money, nullptr);
  // The label may hold more than the number, so the check looks for the coins inside its text.
  const std::string shown = money->gameObject().GetComponentInChildren<engine::ui::Label>()->text();
  EXPECT_NE(shown.find(std::to_string(stored.Currency)), std::string::npos) << shown;
  EXPECT_TRUE(lines.Has("mystery  coins 0  keys 0  " + mystery->name)) << ::testing::PrintToString(lines.Lines());
}
