#pragma once
#include "engine/core/Event.h"
#include "toolkit/ads/fakeads/FakeAd.h"

namespace nimbrel::ads::fakeads {

// A pretend banner on its own canvas; its first child is the banner's rectangle. It loads once
// and stays ready while it is shown and hidden.
class FakeBannerAd final : public FakeAd<FakeBannerAd> {
 public:
  static inline engine::Event<> OnShow;
  static inline engine::Event<> OnLoadSuccess;
  static inline engine::Event<> OnHide;

  FakeBannerAd() : FakeAd("[Fake Ads] Banner is ready") {}

  static void Show();
  static void Hide();
  // The height of the first child's rectangle, in UI units.
  static float GetHeight();
};

}  // namespace nimbrel::ads::fakeads
