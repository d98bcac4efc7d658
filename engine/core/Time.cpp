/*
 * Keeps one shared clock: BeginFrame caps and scales the measured frame time, then adds it to the
 * running totals.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0) {
    Log::Error("[Time] refused time scale " + std::to_string(scale));
    return;
  }
  s_TimeScale = scale;
}

void Time::BeginFrame(float raw) {
  if (!std::isfinite(raw) || raw < 0) {
    Log::Error("[Time] refused frame time " + std::to_string(raw));
    raw = 0;
  }
  // The cap comes before the scale: at scale 2, a 0.5 s frame counts 1/3 s unscaled and 2/3 s
  // scaled.
  if (raw > MaxFrameTime) raw = MaxFrameTime;
  s_UnscaledDeltaTime = raw;
  s_DeltaTime = raw * s_TimeScale;
  s_GameTime += s_DeltaTime;
  s_UnscaledTime += raw;
  ++s_FrameCount;
}

void Time::Reset() {
  s_DeltaTime = s_UnscaledDeltaTime = 0;
  s_TimeScale = 1;
  s_GameTime = s_UnscaledTime = 0;
  s_FrameCount = 0;
}

}  // namespace engine
