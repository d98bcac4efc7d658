/*
 * Checks when AdManager lets an ad appear and what it does around it: the level and time rules for
 * interstitials, the sound mute, the banner's events and the outcome of a rewarded ad. Tests
 * register the provider, move time with Pass, start the ad's routine and end it with a tap. The
 * result is read from the outside, through the show events, the ad's canvas and whether the
 * routine still runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "toolkit/ads/AdsFixture.h"

namespace mox_test {
namespace {

using nimbrel::sound::SoundEngine;

struct AdManagerTest : AdsFixture {
  int interShows = 0;
  engine::Subscription countShows = FakeInterstitialAd::OnShow.Subscribe([this] { ++interShows; });

  // Starts an interstitial; true when it came on screen.
  bool TryInter(int level) {
    // The counter runs over the whole test, so a show is recognised by its growth of exactly one,
    // not by its value.
    int before = interShows;
    interId = Run(AdManager::ShowInter(level));
    return interShows == before + 1 && OnScreen(*inter) && Running(interId);
  }
  void CloseInter() {
    driver.Step();
    Tap(*inter->m_CloseButton);
  }
  engine::RoutineId interId;
};

TEST_F(AdManagerTest, InterstitialsNeedTheLevelAndTheGapSinceRegistration) {
  struct Case {
    int level;
    float secondsAfterRegistration;
    bool shown;
  };
  // Registering again restarts the gap: the second case fails at 29 s although 60 s have passed
  // since the first registration. The last case shows that exactly 30 s is enough.
  for (Case c : {Case{1, 31, false}, Case{2, 29, false}, Case{2, 31, true}, Case{5, 30, true}}) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " after " << c.secondsAfterRegistration << " s");
    Register();
    Pass(c.secondsAfterRegistration);
    EXPECT_EQ(TryInter(c.level), c.shown);
    if (c.shown) CloseInter();
    EXPECT_FALSE(Running(interId));
    EXPECT_FALSE(OnScreen(*inter));
  }
}

TEST_F(AdManagerTest, TheGapIsCountedFromTheCloseOfTheLatestAd) {
  Register();
  Pass(31);
  ASSERT_TRUE(TryInter(2));
  Pass(25);  // on screen for a while: 35 s after it opened is 10 s after it closed
  CloseInter();
  Pass(10);
  EXPECT_FALSE(TryInter(2));
  // 10 + 20 makes exactly 30 s since the close, because the frames spent in CloseInter do not move
  // the clock.
  Pass(20);
  EXPECT_TRUE(TryInter(2));
}

TEST_F(AdManagerTest, GameSoundIsMutedExactlyWhileAnInterstitialShows) {
  Register();
  Pass(31);
  EXPECT_TRUE(SoundEngine::CanPlaySound());
  ASSERT_TRUE(TryInter(2));
  EXPECT_FALSE(SoundEngine::CanPlaySound());
  Pass(5);
  EXPECT_FALSE(SoundEngine::CanPlaySound());
  CloseInter();
  EXPECT_FALSE(Running(interId));
  EXPECT_TRUE(SoundEngine::CanPlaySound());
}

// The mute must be tied to the routine's lifetime, not to its last statement, since a stopped
// routine never gets there.
TEST_F(AdManagerTest, StoppingTheInterstitialRoutineGivesTheSoundBack) {
  Register();
  Pass(31);
  ASSERT_TRUE(TryInter(2));
  engine.scene().Routines().Stop(interId);
  EXPECT_TRUE(SoundEngine::CanPlaySound());
}

TEST_F(AdManagerTest, BannerShowsOnTheFirstFrameItIsReadyAndAnnouncesItsHeight) {
  std::vector<float> shownHeights;
  // Both start at -1 and would compare equal with no event at all; the assertion on shownHeights
  // below rules that out.
  long shownFrame = -1, loadedFrame = -1;
  int hides = 0;
  auto onShow = AdManager::OnBannerShow.Subscribe([&](float h) {
    shownHeights.push_back(h);
    shownFrame = engine::Time::FrameCount();
  });
  auto onLoad = FakeBannerAd::OnLoadSuccess.Subscribe([&] { loadedFrame = engine::Time::FrameCount(); });
  auto onHide = AdManager::OnBannerHide.Subscribe([&] { ++hides; });
  Register();

  Pass(2.9f);
  EXPECT_TRUE(shownHeights.empty());
  EXPECT_FALSE(OnScreen(*banner));
  Pass(0.2f);
  ASSERT_EQ(shownHeights, std::vector<float>{FakeAdPrefabs::BANNER_HEIGHT});
  EXPECT_EQ(shownFrame, loadedFrame);
  EXPECT_TRUE(OnScreen(*banner));

  // Hiding keeps the loaded banner, so it stays ready without another load.
  AdManager::HideBanner();
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(OnScreen(*banner));
  EXPECT_TRUE(AdManager::IsBannerReady());
}

TEST_F(AdManagerTest, WithoutShowOnLoadTheBannerWaitsToBeAsked) {
  int shows = 0;
  auto onShow = AdManager::OnBannerShow.Subscribe([&](float) { ++shows; });
  ads->m_BannerShowOnLoad = false;
  Register();
  Pass(4);
  EXPECT_TRUE(AdManager::IsBannerReady());
  EXPECT_EQ(shows, 0);
  EXPECT_FALSE(OnScreen(*banner));
}

TEST_F(AdManagerTest, RewardedFakeButtonsDecideWhetherTheRewardIsDue) {
  struct Case {
    const char* button;
    bool rewarded;
  };
  Register();
  // No time passes between the cases, so the ad is shown without its three seconds of getting
  // ready. The order also proves that an earlier answer does not stick, in either direction.
  for (Case c : {Case{"reward", true}, Case{"close", false}, Case{"reward", true}}) {
    SCOPED_TRACE(c.button);
    engine::RoutineId id = Run(AdManager::ShowReward());
    EXPECT_TRUE(OnScreen(*reward));
    EXPECT_TRUE(SoundEngine::CanPlaySound());  // no mute lock for rewarded ads
    driver.Step();
    Tap(c.rewarded ? *reward->m_RewardButton : *reward->m_CloseButton);
    EXPECT_FALSE(Running(id));
    EXPECT_FALSE(OnScreen(*reward));
    EXPECT_EQ(AdManager::ShouldReward(), c.rewarded);
  }
}

}  // namespace
}  // namespace mox_test
