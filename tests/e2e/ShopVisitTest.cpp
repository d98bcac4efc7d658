// The skin shop in the whole game: the built-in player's visits, the cup wearing what was won, and
// a skin whose picture is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/AutoPlayer.h"
#include "core/PlayReport.h"
#include "core/support/GameSceneTest.h"
#include "data/DataManager.h"
#include "data/SkinCup.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "ui/SkinButton.h"

using quorvin::mox::core::AutoPlayer;
using quorvin::mox::data::DataManager;

namespace {

using ShopVisitTest = mox_test::GameSceneTest;

// Whether the scene draws a sprite of this name (the cup's body and lid carry their skin's name).
bool Drawn(engine::Scene& scene, const std::string& sprite) {
  for (auto* renderer : scene.FindObjectsOfType<engine::SpriteRenderer>())
    if (renderer->sprite() && renderer->sprite()->name() == sprite && renderer->isActiveAndEnabled()) return true;
  return false;
}

int LevelStarts() {
  int starts = 0;
  for (const auto& call : mox_test::GameSceneTest::Progression())
    if (call.args.front().second == "start") ++starts;
  return starts;
}

// Only a shopper goes to the shop; it pays the cheap roulette, and the level starts again with
// the cup in the skin it won.
TEST_F(ShopVisitTest, AShopperBuysARouletteAndTheCupWearsTheSkin) {
  for (bool shopper : {false, true}) {
    SCOPED_TRACE(shopper ? "a shopper" : "a plain player");
    sdk::analytics::AnalyticsSdk::Reset();
    std::filesystem::remove_all(dataDir);
    StartGame(Shipped(), [](PlayerData& record) {
      record.Level = 5;
      record.Currency = 1000;
    });
    const int price = DataManager::GetNextBuyableSkinPrice(quorvin::mox::data::SkinUnlockMethod::RouletteCheap);
    const std::vector<std::string> owned = StoredRecord().UnlockedSkins;
    std::FILE* lines = std::tmpfile();
    quorvin::mox::core::PlayReport playReport(quorvin::mox::core::PlayReport::Format::Text, lines);
    AutoPlayer player(*driver, AutoPlayer::NO_FRAME_LIMIT, shopper);
    player.SetReport(&playReport);
    auto report = player.PlayLevel();
    ASSERT_TRUE(report) << player.StopReason();
    EXPECT_TRUE(report->win);
    const PlayerData stored = StoredRecord();
    EXPECT_EQ(LevelStarts(), shopper ? 2 : 1) << "closing the shop sets the level up again";
    // The win screen has paid the level's coins by the time the verdict is in.
    EXPECT_EQ(stored.Currency, 1000 - (shopper ? price : 0) + report->coins);
    std::vector<std::string> bought;
    for (const std::string& skin : stored.UnlockedSkins)
      if (std::find(owned.begin(), owned.end(), skin) == owned.end()) bought.push_back(skin);
    std::rewind(lines);
    char first[256] = {};
    ASSERT_NE(std::fgets(first, sizeof first, lines), nullptr);
    std::fclose(lines);
    if (!shopper) {
      EXPECT_TRUE(bought.empty());
      EXPECT_TRUE(std::string(first).starts_with("level 6")) << first;
      continue;
    }
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(std::string(first), "shop  coins " + std::to_string(-price) + "  keys 0  " + bought.front() + "\n");
    EXPECT_TRUE(stored.EquippedCup == bought.front() || stored.EquippedLid == bought.front());
    EXPECT_TRUE(Drawn(app->engine().scene(), bought.front())) << bought.front() << " on the cup";
  }
}

TEST_F(ShopVisitTest, ASkinWithoutItsPictureShowsThePlaceholderAndOneError) {
  Content content = Shipped();
  for (auto& skin : content.Skins)
    if (skin->name == "Cup7") {
      auto broken = std::make_unique<quorvin::mox::data::SkinCup>();
      broken->name = skin->name;
      broken->UnlockMethod = skin->UnlockMethod;
      broken->Sprite = "sprites/skins/Gone.svg";
      skin = std::move(broken);
    }
  std::vector<std::string> errors;
  engine::Subscription logging = engine::Log::MessageReceived().Subscribe([&](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error) errors.push_back(m.text);
  });
  StartGame(std::move(content));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("Cup7"), std::string::npos) << errors.front();
  const quorvin::mox::ui::SkinButton* tile = nullptr;
  for (auto* t : app->engine().scene().FindObjectsOfType<quorvin::mox::ui::SkinButton>())
    if (t->Skin() && t->Skin()->name == "Cup7") tile = t;
  ASSERT_NE(tile, nullptr);
  ASSERT_NE(tile->m_Image->sprite(), nullptr);
  EXPECT_TRUE(tile->m_Image->sprite()->texture()->IsPlaceholder());
}

}  // namespace
