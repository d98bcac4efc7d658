#pragma once
#include "toolkit/patterns/ProtectedSingleton.h"

namespace nimbrel::haptics {

// The game's vibration: one global switch (the player's setting) in front of the haptics package.
class HapticsEngine final : public patterns::ProtectedSingleton<HapticsEngine> {
 public:
  // The switch is on and the device can vibrate.
  static bool HapticsEnabled();
  static void EnableHaptics(bool enabled);
  // One light-impact pulse when HapticsEnabled; nothing otherwise.
  static void LightImpact();

 private:
  friend class patterns::ProtectedSingleton<HapticsEngine>;
  HapticsEngine() = default;

  bool m_HapticsEnabled = true;
};

}  // namespace nimbrel::haptics
