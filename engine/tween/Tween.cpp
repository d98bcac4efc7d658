/*
 * Implements the handle: each call looks its node up again through the current manager, then
 * changes that node or does nothing when the handle is inert. Two filters stand between lookup and
 * change: TopLevel refuses timing and control of a tween inside a sequence, and Easable refuses
 * easing of a sequence. Ids, callbacks and the relative flag pass no such filter for nested
 * tweens.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/TweenNode.h"

namespace engine {

using detail::NodeState;
using detail::TweenNode;

namespace {

// Timing and control belong to the sequence once a tween is in one.
TweenNode* TopLevel(TweenNode* n, const char* what) {
  // Null passes through without a log, since using an inert handle is not an error.
  if (n && n->state == NodeState::Nested) {
    Log::Error(std::string("[Tween] ") + what + " of a tween inside a sequence is refused: control the sequence");
    return nullptr;
  }
  return n;
}

TweenNode* Easable(TweenNode* n) {
  if (n && n->isSequence) {
    Log::Error("[Tween] a sequence is not eased: ease the tweens in it");
    return nullptr;
  }
  return n;
}

}  // namespace

// Do not keep the pointer beyond the call: once a tween ends, the manager resets its node and
// gives it to another tween.
TweenNode* Tween::Node() const {
  TweenManager* m = TweenManager::Current();
  return m ? m->Find(*this) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenNode* n = Easable(Node())) {
    n->ease = ease;
    // The last SetEase wins, so a named curve has to switch off an authored one set earlier.
    n->useCurve = false;
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  if (TweenNode* n = Easable(Node())) {
    n->curve = curve;
    n->useCurve = true;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  TweenNode* n = TopLevel(Node(), "the delay");
  if (!n) return *this;
  if (!std::isfinite(seconds) || seconds < 0)
    Log::Error("[Tween] refused delay " + std::to_string(seconds));
  else if (n->advanced)
    Log::Error("[Tween] a delay is set before the tween's first frame");
  else
    n->delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  TweenNode* n = TopLevel(Node(), "the loops");
  if (!n) return *this;
  if (count == 0 || count < -1) {
    Log::Error("[Tween] refused loop count " + std::to_string(count) + ": 1 or more, or -1 for endless");
    return *this;
  }
  n->loops = count;
  n->loopType = type;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  TweenNode* n = Node();
  if (!n) return *this;
  // The test below is on started, not on the advanced flag that SetDelay uses; advanced is set by
  // the first unpaused frame, even if the delay is still running.
  if (n->isSequence || !detail::AcceptsRelative(n->track))
    Log::Error("[Tween] only value tweens of float, Vec2, Vec3 or Color can be relative");
  else if (n->started)
    Log::Error("[Tween] relative is set before the tween starts");
  else
    detail::SetRelative(n->track, relative);
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (TweenNode* n = TopLevel(Node(), "the time kind")) n->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetId(int id) {
  if (TweenNode* n = Node()) {
    n->hasId = true;
    n->id = id;
  }
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  if (TweenNode* n = Node()) n->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
  if (TweenNode* n = Node()) n->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(Callback callback) {
  if (TweenNode* n = Node()) n->onKill = std::move(callback);
  return *this;
}

void Tween::Pause() {
  if (TweenNode* n = TopLevel(Node(), "pausing")) n->paused = true;
}

void Tween::Play() {
  if (TweenNode* n = TopLevel(Node(), "playing")) n->paused = false;
}

void Tween::Kill(bool complete) {
  // Current() cannot be null here, because Node() found the tween through it.
  if (TweenNode* n = TopLevel(Node(), "killing")) TweenManager::Current()->Kill(*n, complete);
}

bool Tween::IsActive() const { return Node() != nullptr; }

bool Tween::IsPlaying() const {
  TweenNode* n = Node();
  // A tween still waiting out its delay counts as playing, because its state is already Playing.
  return n && n->state == NodeState::Playing && !n->paused;
}

WaitUntil Tween::WaitForCompletion() const {
  // Captures a copy of the handle, so the wait does not depend on the variable it was called on.
  // An inert handle satisfies it at once.
  return WaitUntil{[handle = *this] { return !handle.IsActive(); }};
}

}  // namespace engine
