/*
 * Guards vibration with two conditions, checked at each pulse: the player's switch and device
 * support. Switching on an unsupported device still leaves HapticsEnabled false.
 */
#include "toolkit/haptics/HapticsEngine.h"

#include "sdk/haptics/HapticsSdk.h"

namespace nimbrel::haptics {

bool HapticsEngine::HapticsEnabled() { return Instance().m_HapticsEnabled && sdk::haptics::HapticsSdk::IsSupported(); }

void HapticsEngine::EnableHaptics(bool enabled) { Instance().m_HapticsEnabled = enabled; }

void HapticsEngine::LightImpact() {
  if (HapticsEnabled()) sdk::haptics::HapticsSdk::LightImpact();
}

}  // namespace nimbrel::haptics
