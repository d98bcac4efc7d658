#pragma once
#include "engine/core/Event.h"
#include "engine/ui/fwd.h"
#include "toolkit/ads/fakeads/FakeAd.h"

namespace nimbrel::ads::fakeads {

// A pretend rewarded ad on its own canvas: the reward button stands for watching it to the end,
// the close button for leaving early. Showing uses it up; the next one loads once it has closed.
class FakeRewardedAd final : public FakeAd<FakeRewardedAd> {
 public:
  static inline engine::Event<> OnLoadSuccess;
  static inline engine::Event<> OnShow;
  static inline engine::Event<bool> OnClose;  // watched to the end

  // Set before the ad is created.
  engine::ui::Button* m_CloseButton = nullptr;
  engine::ui::Button* m_RewardButton = nullptr;

  FakeRewardedAd() : FakeAd("[Fake Ads] Reward is ready") {}

  static void Show();
  static engine::Routine ShowAndWaitForAdClose() { return ShowAndWaitForClose(); }
  // How the last one closed, until the next one closes.
  static bool WatchedCompletely() { return Instance().m_HasBeenWatched; }

 protected:
  // Throws std::logic_error without both buttons.
  void Awake() override;

 private:
  void Close(bool watched);

  bool m_HasBeenWatched = false;
  engine::SubscriptionBag m_ButtonClicks;
};

}  // namespace nimbrel::ads::fakeads
