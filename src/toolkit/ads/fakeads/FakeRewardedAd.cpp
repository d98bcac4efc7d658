/*
 * Runs the rewarded ad's cycle, with both buttons ending in Close and differing only in the result
 * they pass.
 */
#include "toolkit/ads/fakeads/FakeRewardedAd.h"

#include <stdexcept>

#include "engine/ui/Button.h"

namespace nimbrel::ads::fakeads {

void FakeRewardedAd::Awake() {
  if (!m_CloseButton || !m_RewardButton) throw std::logic_error("[Fake Ads] " + name() + " needs a close and a reward button");
  m_ButtonClicks += m_CloseButton->OnClick.Subscribe([this] { Close(false); });
  m_ButtonClicks += m_RewardButton->OnClick.Subscribe([this] { Close(true); });
  FakeAd::Awake();
}

void FakeRewardedAd::Show() {
  FakeRewardedAd& self = Instance();
  self.m_Ready = false;
  self.SetVisible(true);
  OnShow.Raise();
}

void FakeRewardedAd::Close(bool watched) {
  // Stored before OnClose is raised, so whoever resumes on that event reads this ad's result from
  // WatchedCompletely.
  m_HasBeenWatched = watched;
  SetVisible(false);
  StartLoading();
  OnClose.Raise(watched);
}

}  // namespace nimbrel::ads::fakeads
