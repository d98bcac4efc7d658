/*
 * Checks the fake ads directly, with no provider registered: their loading time, the ready line
 * they log and what showing or closing does to their readiness. Interstitial and rewarded ads are
 * used up by a show and load again after the close, while the banner loads once and stays ready.
 * Time starts with the fixture's construction, which is when the first loading begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "toolkit/ads/AdsFixture.h"

namespace mox_test {
namespace {

using FakeAdsTest = AdsFixture;

long Count(const std::vector<std::string>& lines, const std::string& line) {
  return std::count(lines.begin(), lines.end(), line);
}

TEST_F(FakeAdsTest, ClosableAdsAreNotReadyForThreeSecondsAfterEachClose) {
  // Both ads go through the same steps; the button is fetched by a call so that it is looked up
  // when it is tapped.
  struct Case {
    std::string name;
    std::function<bool()> isReady;
    std::function<engine::Routine()> show;
    std::function<engine::ui::Button&()> closeButton;
    std::string readyLine;
  };
  const Case cases[] = {
      {"interstitial", &FakeInterstitialAd::IsReady, &FakeInterstitialAd::ShowAndWaitForAdClose,
       [this]() -> engine::ui::Button& { return *inter->m_CloseButton; }, "[Fake Ads] Inter is ready"},
      {"rewarded", &FakeRewardedAd::IsReady, &FakeRewardedAd::ShowAndWaitForAdClose,
       [this]() -> engine::ui::Button& { return *reward->m_CloseButton; }, "[Fake Ads] Reward is ready"},
  };
  Pass(2.9f);
  for (const Case& c : cases) EXPECT_FALSE(c.isReady()) << c.name;
  Pass(0.2f);
  // The rewarded ad waits, ready, while the interstitial has its turn, and its line must still
  // count 1 afterwards: one ad's show and reload do not touch the other.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.isReady());
    EXPECT_EQ(Count(log.Of(engine::LogType::Info), c.readyLine), 1);

    engine::RoutineId shown = Run(c.show());
    EXPECT_FALSE(c.isReady());  // used up
    driver.Step();
    Tap(c.closeButton());
    EXPECT_FALSE(Running(shown));
    // The close is taken by the frame of the release: three seconds from there.
    Pass(2.7f);
    EXPECT_FALSE(c.isReady());
    Pass(0.3f);
    EXPECT_TRUE(c.isReady());
    // The log is not cleared in between, so 2 means one line for the first load and one for the
    // reload.
    EXPECT_EQ(Count(log.Of(engine::LogType::Info), c.readyLine), 2);
  }
}

TEST_F(FakeAdsTest, BannerLoadsOnceAndStaysReadyWhileShownAndHidden) {
  int shows = 0, hides = 0;
  auto onShow = FakeBannerAd::OnShow.Subscribe([&] { ++shows; });
  auto onHide = FakeBannerAd::OnHide.Subscribe([&] { ++hides; });
  Pass(3.1f);
  ASSERT_TRUE(FakeBannerAd::IsReady());
  FakeBannerAd::Show();
  EXPECT_TRUE(OnScreen(*banner));
  FakeBannerAd::Hide();
  EXPECT_FALSE(OnScreen(*banner));
  // Longer than a load takes, so a banner that reloaded after hiding would log a second ready
  // line.
  Pass(4);
  EXPECT_TRUE(FakeBannerAd::IsReady());
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(Count(log.Of(engine::LogType::Info), "[Fake Ads] Banner is ready"), 1);
  EXPECT_FLOAT_EQ(FakeBannerAd::GetHeight(), FakeAdPrefabs::BANNER_HEIGHT);
}

}  // namespace
}  // namespace mox_test
