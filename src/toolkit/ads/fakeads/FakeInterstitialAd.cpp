/*
 * Runs the interstitial's cycle from ready to shown, closed and loading again.
 */
#include "toolkit/ads/fakeads/FakeInterstitialAd.h"

#include <stdexcept>

#include "engine/ui/Button.h"

namespace nimbrel::ads::fakeads {

void FakeInterstitialAd::Awake() {
  if (!m_CloseButton) throw std::logic_error("[Fake Ads] " + name() + " has no close button");
  m_CloseClick = m_CloseButton->OnClick.Subscribe([this] { Close(); });
  // Comes last, so a missing button throws before any loading starts.
  FakeAd::Awake();
}

void FakeInterstitialAd::Show() {
  FakeInterstitialAd& self = Instance();
  self.m_Ready = false;
  self.SetVisible(true);
  OnShow.Raise();
}

void FakeInterstitialAd::Close() {
  SetVisible(false);
  StartLoading();
  // Lets the routine waiting in ShowAndWaitForClose finish.
  OnClose.Raise();
}

}  // namespace nimbrel::ads::fakeads
