/*
 * Toggles the banner's canvas and then raises the matching event, so listeners find the new state
 * already applied.
 */
#include "toolkit/ads/fakeads/FakeBannerAd.h"

#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace nimbrel::ads::fakeads {

void FakeBannerAd::Show() {
  Instance().SetVisible(true);
  OnShow.Raise();
}

void FakeBannerAd::Hide() {
  Instance().SetVisible(false);
  OnHide.Raise();
}

float FakeBannerAd::GetHeight() {
  FakeBannerAd& self = Instance();
  // Child 0 must stay the strip: another object placed before it would be measured instead.
  auto* banner = engine::ui::RectTransform::Of(self.transform().GetChild(0));
  if (!banner) throw std::logic_error("[Fake Ads] the banner of " + self.name() + " is not a UI rectangle");
  return banner->rect().height;
}

}  // namespace nimbrel::ads::fakeads
