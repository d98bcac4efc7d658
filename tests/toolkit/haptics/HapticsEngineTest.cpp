/*
 * Checks that a haptic pulse reaches the SDK exactly when the player's switch and the device's
 * support are both on. The pulses are counted in the SDK's call recorder. Switch, simulated
 * support and recorder are static and outlive a test, so Reset comes first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sdk/haptics/HapticsSdk.h"
#include "toolkit/haptics/HapticsEngine.h"

using nimbrel::haptics::HapticsEngine;
using sdk::haptics::HapticsSdk;

TEST(HapticsEngineTest, PulsesOnlyWhenSwitchedOnAndTheDeviceCanVibrate) {
  struct Case {
    bool switchedOn;
    bool deviceSupports;
  };
  for (Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << "switch " << c.switchedOn << ", device " << c.deviceSupports);
    // Without this the pulse of the first case would still be in the recorder and be counted in
    // the second, which expects none.
    HapticsSdk::Reset();
    HapticsSdk::SimulateSupport(c.deviceSupports);
    HapticsEngine::EnableHaptics(c.switchedOn);
    bool expected = c.switchedOn && c.deviceSupports;
    EXPECT_EQ(HapticsEngine::HapticsEnabled(), expected);
    HapticsEngine::LightImpact();
    const auto& calls = HapticsSdk::Recorder().Calls();
    auto pulses = std::count_if(calls.begin(), calls.end(),
                                [](const sdk::RecordedCall& call) { return call.call == "lightImpact"; });
    EXPECT_EQ(pulses, expected ? 1 : 0);
  }
  // Leaves the switch on and no simulated support for whatever runs next in the process.
  HapticsSdk::Reset();
  HapticsEngine::EnableHaptics(true);
}

TEST(HapticsEngineTest, ADeviceWithoutHapticsIsNeverEnabled) {
  // Headless there is no haptic device: the platform's own answer, not a simulated one.
  HapticsSdk::Reset();
  HapticsEngine::EnableHaptics(true);
  EXPECT_FALSE(HapticsEngine::HapticsEnabled());
}
