/*
 * Translates the provider interface into static calls on the fake ad singletons, holding no state
 * of its own. The fake ads therefore have to exist in the scene before a call arrives.
 */
#include "toolkit/ads/fakeads/FakeAdsProvider.h"

#include "toolkit/ads/fakeads/FakeBannerAd.h"
#include "toolkit/ads/fakeads/FakeInterstitialAd.h"
#include "toolkit/ads/fakeads/FakeRewardedAd.h"

namespace nimbrel::ads::fakeads {

bool FakeAdsProvider::IsBannerReady() { return FakeBannerAd::IsReady(); }
void FakeAdsProvider::ShowBanner() { FakeBannerAd::Show(); }
void FakeAdsProvider::HideBanner() { FakeBannerAd::Hide(); }
float FakeAdsProvider::GetBannerHeight() { return FakeBannerAd::GetHeight(); }
bool FakeAdsProvider::IsInterReady() { return FakeInterstitialAd::IsReady(); }
// Hands on the fake ad's own routine, so awaiting it waits for that ad's OnClose.
engine::Routine FakeAdsProvider::ShowInterAndWaitForClose() { return FakeInterstitialAd::ShowAndWaitForAdClose(); }
bool FakeAdsProvider::IsRewardReady() { return FakeRewardedAd::IsReady(); }
engine::Routine FakeAdsProvider::ShowRewardAndWaitForClose() { return FakeRewardedAd::ShowAndWaitForAdClose(); }
// Answers false until a rewarded ad has been closed with its reward button.
bool FakeAdsProvider::ShouldReward() { return FakeRewardedAd::WatchedCompletely(); }

}  // namespace nimbrel::ads::fakeads
