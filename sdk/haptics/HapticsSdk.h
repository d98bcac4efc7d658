#pragma once
// Stand-in for the haptics package: whether the device can vibrate, and a light-impact pulse.
// Vibrates through the platform's haptic device where there is one; every call is recorded.
#include <optional>

#include "sdk/recording/CallRecorder.h"

namespace sdk::haptics {

class HapticsSdk final {
 public:
  // The light impact: a short, soft rumble.
  static constexpr float LIGHT_IMPACT_STRENGTH = 0.35f;  // 0..1
  static constexpr int LIGHT_IMPACT_MILLISECONDS = 20;

  // Recorded as "isSupported" with the answer.
  static bool IsSupported();
  // One light-impact pulse; recorded as "lightImpact" with whether anything vibrated.
  static void LightImpact();

  // Stands in for a device's vibrator (true) or its absence (false) instead of the platform's;
  // nullopt goes back to the platform. Lets tests and headless runs exercise both kinds of device.
  static void SimulateSupport(std::optional<bool> supported);

  static CallRecorder& Recorder();
  // Back to a fresh SDK on the platform's device (tests).
  static void Reset();
};

}  // namespace sdk::haptics
