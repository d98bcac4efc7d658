/*
 * Builds the world the ad tests share and gives them their steps: register a provider, let time
 * pass, run an ad routine, tap a button, look at an ad's canvas. Two times run side by side, the
 * driver's frames and the `now` that AdManager asks for, and they advance together in Pass alone.
 * The ads exist from construction on, but no provider is registered until a test asks for it.
 */
#pragma once
// A headless scene with the sound engine, the ad facade and the three fake ads, on a clock that
// runs with game time so that gaps between ads can be stepped through.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "data/support/LogCapture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHeadlessDriver.h"
#include "engine/ui/UiSystem.h"
#include "toolkit/ads/AdManager.h"
#include "toolkit/ads/fakeads/FakeAdPrefabs.h"
#include "toolkit/ads/fakeads/FakeAdsProvider.h"
#include "toolkit/ads/fakeads/FakeBannerAd.h"
#include "toolkit/ads/fakeads/FakeInterstitialAd.h"
#include "toolkit/ads/fakeads/FakeRewardedAd.h"
#include "toolkit/sound/SoundEngine.h"

namespace mox_test {

using nimbrel::ads::AdManager;
using nimbrel::ads::fakeads::FakeAdPrefabs;
using nimbrel::ads::fakeads::FakeBannerAd;
using nimbrel::ads::fakeads::FakeInterstitialAd;
using nimbrel::ads::fakeads::FakeRewardedAd;

struct AdsFixture : ::testing::Test {
  static constexpr float Frame = 0.1f;

  AdsFixture() {
    engine::Screen::SetSize(1080, 1920);
    engine::Scene& scene = engine.scene();
    engine::Scene::BuildScope build(scene);
    scene.CreateGameObject("Sound")->AddComponent<nimbrel::sound::SoundEngine>();
    ads = &scene.CreateGameObject("Ads")->AddComponent<AdManager>();
    ads->SetClock([this] { return now; });
    banner = scene.Instantiate<FakeBannerAd>(FakeAdPrefabs::Banner());
    inter = scene.Instantiate<FakeInterstitialAd>(FakeAdPrefabs::Interstitial());
    reward = scene.Instantiate<FakeRewardedAd>(FakeAdPrefabs::Rewarded());
  }

  // Kept out of the constructor so a test can change AdManager's settings first and choose the
  // moment from which the gap counts.
  void Register() { AdManager::InitializeAdProvider(std::make_unique<nimbrel::ads::fakeads::FakeAdsProvider>()); }

  // Steps whole frames covering `seconds`, the wall clock moving on with them.
  void Pass(float seconds) {
    // Adding a half rounds to the nearest frame, so a quotient just under a whole number loses
    // none: 2.9 s is 29 frames.
    int frames = static_cast<int>(seconds / Frame + 0.5f);
    for (int i = 0; i < frames; ++i) {
      // This must stay equal to Frame, or the two times drift apart. It comes before the step so
      // that code run in the frame already sees the new time.
      now += std::chrono::milliseconds(100);
      driver.Step();
    }
  }

  engine::RoutineId Run(engine::Routine routine) { return engine.scene().Routines().Start(std::move(routine), this); }
  bool Running(engine::RoutineId id) { return engine.scene().Routines().IsRunning(id); }

  // Visibility is the canvas's enabled flag, and the canvas has to sit on the same object as the
  // ad component.
  static bool OnScreen(const engine::Component& ad) { return ad.GetComponent<engine::ui::Canvas>()->enabled(); }
  void Tap(engine::Component& button) {
    driver.TapOn(*engine::ui::RectTransform::Of(button.gameObject()));
  }

  // Declared before the engine, so it is built earlier and destroyed later than everything that
  // may log.
  LogCapture log;
  engine::Engine engine{{::testing::TempDir() + "/mox-ads"}};
  engine::ui::UiSystem& ui = engine.AddSubsystem<engine::ui::UiSystem>();
  engine::AudioSystem& audio = engine.AddSubsystem<engine::AudioSystem>(engine::AudioSystemDef{true});
  engine::ui::UiHeadlessDriver driver{engine, Frame};
  // A fixed start, 50 years of 365 days after the clock's epoch, keeps the results independent of
  // the real date.
  std::chrono::system_clock::time_point now{std::chrono::hours(24 * 365 * 50)};
  AdManager* ads = nullptr;
  FakeBannerAd* banner = nullptr;
  FakeInterstitialAd* inter = nullptr;
  FakeRewardedAd* reward = nullptr;
};

}  // namespace mox_test
