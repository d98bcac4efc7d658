#pragma once
#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/platform/Device.h"
#include "engine/routine/Routine.h"
#include "toolkit/ads/IAdProvider.h"
#include "toolkit/patterns/ProtectedSingletonBehaviour.h"

namespace nimbrel::ads {

// The game's side of advertising, in front of whichever network is registered: no interstitial
// below a level or too soon after the last one, game sound muted while one shows, and the banner
// shown as soon as it has loaded. Banner visibility is announced so layouts can make room for it.
// Before a provider is registered every operation warns and does nothing (queries answer false).
class AdManager final : public patterns::ProtectedSingletonBehaviour<AdManager> {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  static constexpr const char* AD_MUTE_LOCK = "Ad";

  // The banner's height in UI units.
  static inline engine::Event<float> OnBannerShow;
  static inline engine::Event<> OnBannerHide;

  // Settings.
  int m_MinLevelToShowAd = 2;                // interstitials are refused below this level
  int m_MaxTimeBetweenInterstitialAds = 30;  // seconds from the latest ad before the next interstitial
  bool m_BannerShowOnLoad = true;

  // Registers the network (refused when null) and starts the gap count from now.
  static void InitializeAdProvider(std::unique_ptr<IAdProvider> adProvider);

  static bool IsBannerReady();
  static bool IsInterReady();
  static bool IsRewardReady();
  static bool ShouldReward();
  // Shows the banner, then raises OnBannerShow with its height.
  static void ShowBanner();
  // Hides the banner, then raises OnBannerHide.
  static void HideBanner();
  // Shows an interstitial if `level` and the time since the latest ad allow it; ends when it is closed.
  // Whether one is loaded is the caller's question (IsInterReady).
  static engine::Routine ShowInter(int level);
  // Shows a rewarded ad, without the interstitial rules; ask ShouldReward afterwards.
  static engine::Routine ShowReward();

  // The UTC wall clock the gap between interstitials is measured on (the system's by default).
  void SetClock(Clock clock) { m_Clock = std::move(clock); }

 private:
  // The registered provider, or null after a warning naming what was asked.
  // Shared, so that an ad on screen keeps its provider even if another one is registered meanwhile.
  static std::shared_ptr<IAdProvider> Provider(const char* operation);
  void _InitializeAdProvider(std::unique_ptr<IAdProvider> adProvider);
  void RefreshAdTimestamp() { m_LatestAdTimestamp = m_Clock(); }
  engine::Routine _ShowBannerOnLoad();
  engine::Routine _ShowInter(int level);

  static inline std::shared_ptr<IAdProvider> s_ActiveAdProvider;
  std::chrono::system_clock::time_point m_LatestAdTimestamp;
  Clock m_Clock = [] { return engine::Device::Now(); };
};

}  // namespace nimbrel::ads
