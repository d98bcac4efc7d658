#pragma once
#include "engine/core/Event.h"
#include "engine/ui/fwd.h"
#include "toolkit/ads/fakeads/FakeAd.h"

namespace nimbrel::ads::fakeads {

// A pretend interstitial on its own canvas, closed with its close button. Showing uses it up:
// the next one loads once it has closed.
class FakeInterstitialAd final : public FakeAd<FakeInterstitialAd> {
 public:
  static inline engine::Event<> OnLoadSuccess;
  static inline engine::Event<> OnShow;
  static inline engine::Event<> OnClose;

  engine::ui::Button* m_CloseButton = nullptr;  // set before the ad is created

  FakeInterstitialAd() : FakeAd("[Fake Ads] Inter is ready") {}

  static void Show();
  static engine::Routine ShowAndWaitForAdClose() { return ShowAndWaitForClose(); }

 protected:
  // Throws std::logic_error without a close button.
  void Awake() override;

 private:
  void Close();

  engine::Subscription m_CloseClick;
};

}  // namespace nimbrel::ads::fakeads
