#pragma once
#include "engine/routine/Routine.h"

namespace nimbrel::ads {

// An advertising network as the ad facade sees it.
class IAdProvider {
 public:
  virtual ~IAdProvider() = default;

  virtual bool IsBannerReady() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // The banner's height in UI units, valid while it is shown.
  virtual float GetBannerHeight() = 0;
  // An interstitial is loaded.
  virtual bool IsInterReady() = 0;
  // Shows the interstitial and ends once the player has closed it.
  virtual engine::Routine ShowInterAndWaitForClose() = 0;
  // A rewarded ad is loaded.
  virtual bool IsRewardReady() = 0;
  // Shows the rewarded ad and ends once it is closed.
  virtual engine::Routine ShowRewardAndWaitForClose() = 0;
  // The last rewarded ad was watched to the end: the reward is due.
  virtual bool ShouldReward() = 0;
};

}  // namespace nimbrel::ads
