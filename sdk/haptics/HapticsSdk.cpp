/*
 * Answers haptics calls from a simulated value when one is set and from the platform otherwise,
 * and records each outcome.
 */
#include "sdk/haptics/HapticsSdk.h"

#include "engine/platform/Haptics.h"

namespace sdk::haptics {

namespace {
// Empty means the platform decides.
std::optional<bool> g_SimulatedSupport;

const char* Text(bool value) { return value ? "true" : "false"; }
}  // namespace

CallRecorder& HapticsSdk::Recorder() {
  static CallRecorder recorder("haptics");
  return recorder;
}

bool HapticsSdk::IsSupported() {
  // The argument of value_or is evaluated either way, so the platform is asked even when a
  // simulated answer wins.
  bool supported = g_SimulatedSupport.value_or(engine::Haptics::IsSupported());
  Recorder().Record("isSupported", {{"supported", Text(supported)}});
  return supported;
}

void HapticsSdk::LightImpact() {
  // A simulated device never reaches Rumble: its value is simply recorded as whether it vibrated.
  bool vibrated = g_SimulatedSupport ? *g_SimulatedSupport
                                     : engine::Haptics::Rumble(LIGHT_IMPACT_STRENGTH, LIGHT_IMPACT_MILLISECONDS);
  Recorder().Record("lightImpact", {{"vibrated", Text(vibrated)}});
}

void HapticsSdk::SimulateSupport(std::optional<bool> supported) { g_SimulatedSupport = supported; }

void HapticsSdk::Reset() {
  g_SimulatedSupport.reset();
  Recorder().Clear();
}

}  // namespace sdk::haptics
