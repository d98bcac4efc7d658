/*
 * Forwards ad requests to the registered provider and wraps them in the game's own rules. Static
 * calls look the provider up at the moment of the call, so one registered later takes effect at
 * the next request. Interstitials pass through the singleton, which holds the level limit, the
 * clock and the time that starts the gap. The banner can be shown by a routine that registration
 * starts.
 */
#include "toolkit/ads/AdManager.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "toolkit/sound/SoundEngine.h"

namespace nimbrel::ads {

namespace {

// Game sound stays muted while an interstitial is on screen, and comes back even when the
// routine showing it is stopped halfway.
class AdMuteLock final {
 public:
  AdMuteLock() { sound::SoundEngine::AddMuteLock(AdManager::AD_MUTE_LOCK); }
  ~AdMuteLock() {
    try {
      sound::SoundEngine::RemoveMuteLock(AdManager::AD_MUTE_LOCK);
    } catch (const std::exception&) {
      // The sound engine went first, with its scene: there is nothing left to unmute.
    }
  }
  // A copied lock would release the mute a second time from its own destructor.
  AdMuteLock(const AdMuteLock&) = delete;
  AdMuteLock& operator=(const AdMuteLock&) = delete;
};

}  // namespace

std::shared_ptr<IAdProvider> AdManager::Provider(const char* operation) {
  if (!s_ActiveAdProvider) engine::Log::Warning(std::string("[Ads] No ad provider registered: ") + operation + " skipped");
  return s_ActiveAdProvider;
}

void AdManager::InitializeAdProvider(std::unique_ptr<IAdProvider> adProvider) {
  if (!adProvider) {
    engine::Log::Warning("[Ads] Refused to register a null ad provider");
    return;
  }
  Instance()._InitializeAdProvider(std::move(adProvider));
}

void AdManager::_InitializeAdProvider(std::unique_ptr<IAdProvider> adProvider) {
  s_ActiveAdProvider = std::move(adProvider);
  // Registration counts like an ad: with the default 30 seconds, no interstitial shows in the
  // first 30 seconds after it.
  RefreshAdTimestamp();
  if (m_BannerShowOnLoad) StartRoutine(_ShowBannerOnLoad());
}

bool AdManager::IsBannerReady() {
  std::shared_ptr<IAdProvider> provider = Provider("IsBannerReady");
  return provider && provider->IsBannerReady();
}

bool AdManager::IsInterReady() {
  std::shared_ptr<IAdProvider> provider = Provider("IsInterReady");
  return provider && provider->IsInterReady();
}

bool AdManager::IsRewardReady() {
  std::shared_ptr<IAdProvider> provider = Provider("IsRewardReady");
  return provider && provider->IsRewardReady();
}

bool AdManager::ShouldReward() {
  std::shared_ptr<IAdProvider> provider = Provider("ShouldReward");
  return provider && provider->ShouldReward();
}

void AdManager::ShowBanner() {
  std::shared_ptr<IAdProvider> provider = Provider("ShowBanner");
  if (!provider) return;
  provider->ShowBanner();
  // The height is asked for after showing, because it is valid only while the banner is shown.
  OnBannerShow.Raise(provider->GetBannerHeight());
}

void AdManager::HideBanner() {
  std::shared_ptr<IAdProvider> provider = Provider("HideBanner");
  if (!provider) return;
  provider->HideBanner();
  OnBannerHide.Raise();
}

engine::Routine AdManager::ShowInter(int level) { return Instance()._ShowInter(level); }

engine::Routine AdManager::ShowReward() {
  // This copy lives in the routine's frame, so the provider outlasts the wait below.
  std::shared_ptr<IAdProvider> provider = Provider("ShowReward");
  if (!provider) co_return;
  co_await provider->ShowRewardAndWaitForClose();
}

engine::Routine AdManager::_ShowBannerOnLoad() {
  while (!IsBannerReady()) co_await engine::NextFrame{};
  ShowBanner();
}

engine::Routine AdManager::_ShowInter(int level) {
  if (level < m_MinLevelToShowAd) co_return;
  // The comparison is strict: at the default setting 29 seconds refuses, exactly 30 passes.
  if (m_Clock() - m_LatestAdTimestamp < std::chrono::seconds(m_MaxTimeBetweenInterstitialAds)) co_return;
  std::shared_ptr<IAdProvider> provider = Provider("ShowInter");
  if (!provider) co_return;
  // Taken after the refusals above, so a refused request never touches the sound. Being a local of
  // the routine, it holds through the wait.
  AdMuteLock mute;
  co_await provider->ShowInterAndWaitForClose();
  // The gap is counted from the moment the ad closed.
  RefreshAdTimestamp();
}

}  // namespace nimbrel::ads
