// Coins and keys flying to their counters on the real screens: the in-game coin counter and keys.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreensFixture.h"
#include "ui/ChestKeysWidget.h"
#include "ui/ImageSpawner.h"
#include "ui/MoneyWidget.h"

using namespace quorvin::mox;
using data::DataManager;

namespace {

std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// Listens to both landing events for the whole test. Each handler writes to a member declared
// before it, so the landing list and the key counter exist before the subscriptions that feed
// them.
struct RewardFlyOutsTest : ::testing::Test {
  mox_test::ScreensScene game{TestName()};
  std::vector<double> landings;  // game time of every landed burst
  int keysLanded = 0;
  engine::Subscription coinsLanded =
      ui::ImageSpawner::OnCoinsReachedDestination.Subscribe([this] { landings.push_back(engine::Time::GameTime()); });
  engine::Subscription keyLanded = ui::ImageSpawner::OnKeyReachedDestination.Subscribe([this] { ++keysLanded; });

  RewardFlyOutsTest() {
    // The texts expected below all start from these 120 coins: 215 after a gain of 95, and 130 and
    // then 140 after two gains of 10.
    DataManager::PlayerData().Currency = 120;
    game.StartAt(5);
  }
  std::string CoinText() { return game.screens().inGame.coins->gameObject().GetComponent<engine::ui::Label>()->text(); }
  // Everything in flight is a child of the fly-out object, so the child count tells how many coins
  // or keys are still on their way.
  int Flying() { return game.screens().flyOuts->transform().childCount(); }
  // A point of the world, as a reward's origin.
  static engine::Vec3 Somewhere() { return {1.5f, 2, 0}; }
};

TEST_F(RewardFlyOutsTest, AGainAtAPlaceFliesABurstThatLandsOnceAfterItsLastCoin) {
  EXPECT_EQ(CoinText(), "120");
  const double start = engine::Time::GameTime();
  DataManager::PlayerData().GainCurrency(95, Somewhere());
  EXPECT_EQ(CoinText(), "215") << "the number jumps before any coin flies";
  // The number of coins is not the amount gained: 95 coins of money fly as 20 images, the last of
  // them with index 19 and so a delay of 0.19 s.
  EXPECT_EQ(Flying(), 20);

  engine::Transform& counter = game.screens().inGame.coins->transform();
  // The limit of 120 frames is 2 s at 60 frames a second, well beyond the expected 1.19 s.
  ASSERT_TRUE(game.driver().StepUntil([this] { return !landings.empty(); }, 120));
  EXPECT_NEAR(landings[0] - start, 1.19, 2.0 / 60) << "0.5 s scatter, then 0.5 s + 19 x 0.01 s for the last coin";
  game.driver().Step();
  EXPECT_GT(counter.localScale().x, 1.01f) << "the counter pulses as the burst lands";
  game.driver().StepSeconds(1);
  // A second later there is still one landing: the event belongs to the burst, not to each coin.
  EXPECT_EQ(landings.size(), 1u);
  EXPECT_EQ(Flying(), 0);
  EXPECT_FLOAT_EQ(counter.localScale().x, 1);
}

TEST_F(RewardFlyOutsTest, NoBurstWithoutAPlaceOrWhileTheCounterIsHidden) {
  struct Case {
    const char* what;
    std::optional<engine::Vec3> at;
    bool screenShown;
    const char* shown;
  };
  // The cases share one scene and their order counts: the gains add up, and the second case leaves
  // the in-game screen hidden.
  for (Case c : {Case{"a gain without a place", std::nullopt, true, "130"},
                 Case{"a gain while the in-game screen is hidden", Somewhere(), false, "140"}}) {
    SCOPED_TRACE(c.what);
    if (!c.screenShown) game.inGame().Hide();
    DataManager::PlayerData().GainCurrency(10, c.at);
    EXPECT_EQ(Flying(), 0);
    // Longer than the 1.19 s a full burst needs, so one started by mistake would have landed by
    // now.
    game.driver().StepSeconds(1.5f);
    EXPECT_TRUE(landings.empty());
    EXPECT_EQ(CoinText(), c.shown);
    EXPECT_FLOAT_EQ(game.screens().inGame.coins->transform().localScale().x, 1);
  }
}

TEST_F(RewardFlyOutsTest, AWonKeyLightsItsSlotWhenItLandsAndSpentKeysGoAtOnce) {
  engine::Transform& keys = game.screens().inGame.keys->transform();
  // Counts slots whose first child is practically opaque. A key image that is still faded, or half
  // way in, does not count as lit.
  auto lit = [&keys] {
    int n = 0;
    for (int i = 0; i < 3; ++i)
      n += keys.GetChild(i)->GetChild(0)->gameObject().GetComponent<engine::ui::Image>()->color().a > 0.99f;
    return n;
  };
  EXPECT_EQ(lit(), 0);
  DataManager::PlayerData().GainKey(Somewhere());
  DataManager::PlayerData().GainKey(Somewhere());
  EXPECT_EQ(Flying(), 2);
  EXPECT_EQ(lit(), 0) << "the slots wait for their keys";
  // Brackets the landing between 1.2 s and 1.4 s. Both keys were won in the same frame, so both
  // must land inside that window.
  game.driver().StepSeconds(1.2f);
  EXPECT_EQ(keysLanded, 0);
  game.driver().StepSeconds(0.2f);
  EXPECT_EQ(keysLanded, 2);
  EXPECT_EQ(lit(), 2);
  EXPECT_EQ(Flying(), 0);

  // Spending needs no flight: the slots go dark within the call, with no frame stepped.
  DataManager::PlayerData().SpendKeys();
  EXPECT_EQ(lit(), 0);
}

}  // namespace
