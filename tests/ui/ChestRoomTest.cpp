// The chest room through its real buttons, with the chests' draws scripted.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/support/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scene/ScreensFixture.h"
#include "sdk/publisher/PublisherSdk.h"
#include "ui/Canvas_ChestRoom.h"
#include "ui/Canvas_Main.h"
#include "ui/ChestRoomButton.h"
#include "ui/PointerUpDownButton.h"
#include "ui/UIController.h"

using namespace quorvin::mox;
using data::DataManager;
using engine::ui::RectTransform;
using ui::Canvas_ChestRoom;
using ui::ChestRoomButton;
using ui::UIController;

namespace {

// Plays visits to the chest room by tapping its buttons, then checks claims, coins, skins, offers
// and recorded SDK calls. The fixture enters a game, lets the ads load and replaces the coin table
// and the random source. A test then scripts the draws, calls Enter and opens chests with three
// keys per batch, and BuyABatch brings the next three. An ordinary chest uses two draws, first
// against the chance of the best reward and then for its coins, so the order of queued values
// matters. Currency and skins carry over from visit to visit, so coins are compared with an amount
// read beforehand.
std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// Unlocks what is still locked for the method, so that the room finds no skin left to offer as its
// prize.
void OwnEverySkinOf(data::SkinUnlockMethod method) {
  for (const data::BaseSkin* skin : DataManager::GetLockedSkinsByUnlockMethod(method)) DataManager::UnlockAndEquipSkin(*skin);
}

struct ChestRoomTest : ::testing::Test {
  mox_test::ScreensScene game{TestName()};
  Canvas_ChestRoom& room = *game.screens().chestRoom;
  std::deque<float> draws;  // the chests' draws, in order; then `laterDraws`
  float laterDraws = 0.99f;
  int leaves = 0;
  // Counts the requests to leave. The event is static, and the subscription ends with the fixture.
  engine::Subscription leaving = Canvas_ChestRoom::OnNextIntent.Subscribe([this] { ++leaves; });

  ChestRoomTest() {
    game.StartAt(5);
    // Leaves the home screen for a game, as Enter goes to the chest room from there.
    Tap(game.screens().home.screen->m_Start->gameObject());
    game.driver().StepSeconds(3);  // the rewarded ads load
    // Each row holds a threshold, the coins, and a number one below the piles shown: the row of
    // 100 coins has 1 and shows two piles. Draws above 0 and up to 0.6 fall to the row of 50.
    room.m_CurrencyRewards = {{0.0f, 50, 0}, {0.6f, 100, 1}, {0.9f, 250, 2}};
    room.m_RandomValue = [this] {
      // Once the queue is empty the same value comes back each time, so a test can script its
      // first chests and leave the rest to laterDraws.
      if (draws.empty()) return laterDraws;
      float r = draws.front();
      draws.pop_front();
      return r;
    };
  }

  void Tap(engine::GameObject& o) { game.driver().TapOn(RectTransform::Ensure(o)); }
  // The seconds are an upper limit, turned into frames. False means the screen was still locked
  // when they ran out.
  bool WaitUntilUnlocked(float seconds) {
    return game.driver().StepUntil([] { return !UIController::IsLocked(); },
                                   static_cast<int>(seconds / game.driver().FrameTime()));
  }
  // A failed ASSERT ends just this helper, not the test that called it. The same goes for
  // BuyABatch.
  void Enter() {
    game.flow().GameToChestRoom();
    ASSERT_TRUE(WaitUntilUnlocked(6)) << "the fade, the chests, the preview and the keys";
    ASSERT_TRUE(room.GetCanvas().enabled());
  }
  ChestRoomButton& Chest(int i) { return *room.Buttons().at(static_cast<std::size_t>(i)); }
  void Open(int i) { Tap(Chest(i).gameObject()); }
  // After the batch's last key: the offers have come up.
  void WaitForOffers() { game.driver().StepSeconds(3); }
  // Watches the video the offer plays (none on a free-reward channel).
  void BuyABatch() {
    WaitForOffers();
    // Read before the tap, because the reward raises it.
    const int batch = room.CurrentKeyBatch();
    Tap(room.m_WatchAdButton->gameObject());
    const float video = static_cast<float>(sdk::publisher::PublisherSdk::RewardedSeconds()) + 1;
    // The batch number tells that the keys were granted, and the limit is the video's length plus
    // one second. The screen may still be locked then, hence the second wait.
    ASSERT_TRUE(game.driver().StepUntil([&] { return room.CurrentKeyBatch() == batch + 1; },
                                        static_cast<int>(video / game.driver().FrameTime())));
    ASSERT_TRUE(WaitUntilUnlocked(2)) << "the new keys show";
  }
  static float ScaleOf(const engine::Component& c) { return c.transform().localScale().x; }
  int ActivePiles(ChestRoomButton& chest) {
    int n = 0;
    // Piles that are not shown remain children of the holder, so childCount alone would not tell
    // how many are visible.
    for (int p = 0; p < chest.m_CoinsHolder->childCount(); ++p) n += chest.m_CoinsHolder->GetChild(p)->gameObject().activeSelf();
    return n;
  }
  static std::vector<sdk::RecordedCall> Calls(const std::string& call, const std::string& name) {
    std::vector<sdk::RecordedCall> out;
    // Matches the call and the value of its first argument, whatever that argument's key. The
    // check for empty args has to stand before args[0].
    for (const auto& c : sdk::publisher::PublisherSdk::Recorder().Calls())
      if (c.call == call && !c.args.empty() && c.args[0].second == name) out.push_back(c);
    return out;
  }
};

TEST_F(ChestRoomTest, WithHighDrawsTheBestRewardWaitsForTheNinthChestAndEveryChestOpens) {
  laterDraws = 0.7f;  // at or above every batch's chance; coins: 100
  const int coinsBefore = DataManager::PlayerData().Currency;
  Enter();
  const data::BaseSkin* prize = room.BestSkinReward();
  ASSERT_NE(prize, nullptr);
  EXPECT_EQ(prize->UnlockMethod, data::SkinUnlockMethod::ChestRoom);
  for (int batch = 0; batch < Canvas_ChestRoom::BATCH_COUNT; ++batch) {
    SCOPED_TRACE(batch);
    // The first three keys come with the visit. Each later batch has to be bought before another
    // chest will open.
    if (batch > 0) BuyABatch();
    EXPECT_EQ(room.CurrentKeyBatch(), batch);
    EXPECT_EQ(room.KeysLeft(), 3);
    for (int k = 0; k < 3; ++k) {
      // Checked before each opening, so the last check runs with eight chests open and the prize
      // still to come.
      EXPECT_FALSE(room.HasOpenedBestReward()) << "chest " << 3 * batch + k;
      Open(3 * batch + k);
    }
  }
  EXPECT_TRUE(room.HasOpenedBestReward());
  EXPECT_TRUE(room.m_BestRewardCheckmark->activeSelf());
  EXPECT_TRUE(Chest(8).m_SkinRewardImage->gameObject().activeSelf()) << "the ninth chest held the prize";
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(Chest(i).Claimed()) << "chest " << i;
  EXPECT_EQ(room.ChestsLeft(), 0);
  // 0.7 is above the 0.6 threshold and below 0.9, so the eight ordinary chests pay 100 each.
  EXPECT_EQ(DataManager::PlayerData().Currency, coinsBefore + 8 * 100) << "the skin pays no coins";
  EXPECT_TRUE(prize->Unlocked());
  EXPECT_EQ(DataManager::PlayerData().GetEquippedSkin(prize->Type()), prize->name);

  WaitForOffers();
  EXPECT_EQ(ScaleOf(*room.m_NextButton), 1) << "after the third batch the way out";
  EXPECT_EQ(ScaleOf(*room.m_WatchAdButton), 0);
  EXPECT_EQ(ScaleOf(*room.m_NoThanksButton), 0);
  Tap(room.m_NextButton->gameObject());
  EXPECT_EQ(leaves, 1);
  // A visit played to its end asks for no interstitial, unlike one declined after the first batch.
  EXPECT_EQ(Calls("may_open", "extra_win").size(), 0u);
}

TEST_F(ChestRoomTest, ALowFirstDrawGivesTheBestRewardAtTheFirstChestAndNeverAgain) {
  struct Case {
    const char* what;
    bool skinLeft;
    int prizeCoins;
  };
  for (Case c : {Case{"a chest-room skin left", true, 0}, Case{"every chest-room skin owned", false, 500}}) {
    SCOPED_TRACE(c.what);
    // With no such skin left, BestSkinReward is null, the preview shows the coin sprite and the
    // first chest pays 500 coins instead.
    if (!c.skinLeft) OwnEverySkinOf(data::SkinUnlockMethod::ChestRoom);
    // Chests 1 and 2 draw the same 0.02 and would also be under the chance. That they pay 50 shows
    // that the prize is not given twice.
    laterDraws = 0.02f;  // below the first batch's 2.5 %; as a coin draw: 50
    const int coinsBefore = DataManager::PlayerData().Currency;
    Enter();
    const data::BaseSkin* prize = room.BestSkinReward();
    EXPECT_EQ(prize != nullptr, c.skinLeft);
    EXPECT_EQ(room.m_BestReward->sprite() == room.m_CurrencyBestRewardSprite, !c.skinLeft) << "the preview";
    for (int i = 0; i < 3; ++i) Open(i);
    // The prize appears in the skin image even when it is coins, and the coin container stays
    // hidden.
    EXPECT_TRUE(Chest(0).m_SkinRewardImage->gameObject().activeSelf());
    EXPECT_FALSE(Chest(0).m_CoinRewardContainer->activeSelf());
    for (int i = 1; i < 3; ++i) {
      EXPECT_FALSE(Chest(i).m_SkinRewardImage->gameObject().activeSelf()) << "chest " << i;
      EXPECT_EQ(Chest(i).m_CoinRewardText->text(), "50");
    }
    EXPECT_TRUE(!prize || prize->Unlocked());
    EXPECT_EQ(DataManager::PlayerData().Currency, coinsBefore + c.prizeCoins + 2 * 50);
    // Ends the visit after one batch, so that the next case can enter afresh.
    game.flow().ChestRoomToGame(nullptr);
    ASSERT_TRUE(WaitUntilUnlocked(2));
    EXPECT_FALSE(room.GetCanvas().enabled());
  }
}

TEST_F(ChestRoomTest, AnOrdinaryChestPaysTheLastEntryStrictlyBelowItsDraw) {
  struct Case {
    float s;
    const char* coins;
    int piles;
  };
  // Strictly below decides the edges: 0.95 passes the 0.9 threshold, 0.9 itself falls back to the
  // row at 0.6, and 0 has no row below it, so that chest pays nothing and still shows one pile.
  const Case cases[] = {{0.95f, "250", 3}, {0.9f, "100", 2}, {0.0f, "0", 1}};
  for (const Case& c : cases) draws.insert(draws.end(), {0.99f, c.s});  // never the best reward, then the coins
  const int coinsBefore = DataManager::PlayerData().Currency;
  Enter();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(cases[i].s);
    Open(i);
    EXPECT_TRUE(Chest(i).m_CoinRewardContainer->activeSelf());
    EXPECT_EQ(Chest(i).m_CoinRewardText->text(), cases[i].coins);
    EXPECT_EQ(ActivePiles(Chest(i)), cases[i].piles);
  }
  EXPECT_FALSE(room.HasOpenedBestReward());
  // 250 + 100 + 0 from the three chests.
  EXPECT_EQ(DataManager::PlayerData().Currency, coinsBefore + 350);
}

TEST_F(ChestRoomTest, DecliningAfterTheFirstBatchAsksForTheInterstitialAndLeaves) {
  Enter();
  EXPECT_TRUE(room.m_WatchAdButton->gameObject().activeSelf()) << "the ad had loaded";
  for (int i = 0; i < 3; ++i) Open(i);
  // A fourth chest with the three keys spent: the tap must leave it closed.
  Open(3);
  EXPECT_FALSE(Chest(3).Claimed()) << "no key left";
  WaitForOffers();
  EXPECT_EQ(ScaleOf(*room.m_WatchAdButton), 1);
  EXPECT_EQ(ScaleOf(*room.m_NoThanksButton), 1);
  Tap(room.m_NoThanksButton->gameObject());
  EXPECT_EQ(leaves, 1);
  const auto asked = Calls("may_open", "extra_win");
  ASSERT_EQ(asked.size(), 1u);
  // One above the 5 given to StartAt, since the call reports the level as the player sees it.
  EXPECT_EQ(asked[0].args[1], (std::pair<std::string, std::string>{"level", "6"})) << "the displayed level";
  EXPECT_EQ(ScaleOf(*room.m_NextButton), 0) << "never in a visit left early";
}

// A video still loading when the room opens is not offered in that visit: the offer shows only
// the decline, and the room starts nothing on the hidden button.
TEST_F(ChestRoomTest, AVideoStillLoadingAsTheRoomOpensLeavesOnlyTheDeclineWithoutErrors) {
  // In place before the reset, so that errors raised from the new loading onwards are caught too.
  mox_test::LogCapture log;
  sdk::publisher::PublisherSdk::Reset();  // the ads start loading again now
  Enter();
  for (int i = 0; i < 3; ++i) Open(i);
  WaitForOffers();
  // The video being ready by now rules out a missing ad as the reason why the button is still
  // hidden.
  EXPECT_TRUE(sdk::publisher::PublisherSdk::IsLoaded(Canvas_ChestRoom::MORE_KEYS_PLACEMENT)) << "loaded since";
  EXPECT_FALSE(room.m_WatchAdButton->gameObject().activeSelf());
  EXPECT_EQ(ScaleOf(*room.m_NoThanksButton), 1);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

}  // namespace
