/*
 * Runs the engine for a time span or until a condition holds, in frames of fixed length.
 */
#include "engine/core/HeadlessDriver.h"

#include <cmath>

namespace engine {

int HeadlessDriver::StepSeconds(float seconds) {
  // The 1e-4 absorbs float rounding: a quotient of 60.00001 gives 60 frames, not 61.
  int frames = static_cast<int>(std::ceil(seconds / m_FrameTime - 1e-4f));
  StepFrames(frames);
  return frames;
}

bool HeadlessDriver::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    Step();
  }
  return predicate();
}

}  // namespace engine
