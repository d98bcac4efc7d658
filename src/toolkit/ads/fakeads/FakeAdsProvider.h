#pragma once
#include "toolkit/ads/IAdProvider.h"

namespace nimbrel::ads::fakeads {

// Ads without a network, for trying ad flows: each call goes to the scene's fake banner,
// interstitial or rewarded ad.
class FakeAdsProvider final : public IAdProvider {
 public:
  bool IsBannerReady() override;
  void ShowBanner() override;
  void HideBanner() override;
  float GetBannerHeight() override;
  bool IsInterReady() override;
  engine::Routine ShowInterAndWaitForClose() override;
  bool IsRewardReady() override;
  engine::Routine ShowRewardAndWaitForClose() override;
  bool ShouldReward() override;
};

}  // namespace nimbrel::ads::fakeads
