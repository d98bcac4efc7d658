/*
 * Returns a pooled node to its starting state, and runs tween callbacks so that nothing they throw
 * reaches the caller.
 */
#include "engine/tween/detail/TweenNode.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine::detail {

// index, generation and curve are left as they are; useCurve = false is what keeps the old curve
// from being evaluated.
void TweenNode::Reset() {
  state = NodeState::Free;
  isSequence = false;
  delay = duration = 0;
  loops = 1;
  loopType = LoopType::Restart;
  unscaled = paused = advanced = started = rebase = ending = false;
  elapsed = 0;
  hasTarget = false;
  target.Reset();
  hasId = false;
  id = 0;
  ease = Easing::Default;
  useCurve = false;
  track = std::monostate{};
  children.clear();
  lastPlacedStart = pass = position = 0;
  onComplete = nullptr;
  onUpdate = nullptr;
  onKill = nullptr;
}

void Invoke(const Tween::Callback& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Exception("unknown exception in a tween callback");
  }
}

}  // namespace engine::detail
