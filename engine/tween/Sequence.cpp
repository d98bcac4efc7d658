/*
 * Builds a timeline by resolving the sequence and tween handles to nodes and passing them to
 * TweenManager::Nest with a start time. Append, Join and Insert differ only in that time, and Nest
 * does the checks and updates the duration and last start they read. A handle that no longer
 * resolves leaves the timeline unchanged.
 */
#include "engine/tween/Sequence.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/TweenNode.h"

namespace engine {

Sequence Sequence::Create() {
  Sequence s;
  if (TweenManager* m = TweenManager::Current())
    m->Create(true, s);
  else
    Log::Error("[Tween] no TweenManager: the sequence is not made");
  return s;
}

Sequence& Sequence::Append(Tween tween) {
  if (TweenManager* m = TweenManager::Current())
    if (auto* s = m->Find(*this))
      if (auto* child = m->Find(tween)) m->Nest(*s, *child, s->duration);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (TweenManager* m = TweenManager::Current())
    if (auto* s = m->Find(*this))
      if (auto* child = m->Find(tween)) m->Nest(*s, *child, s->lastPlacedStart);
  return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
  if (!std::isfinite(time) || time < 0) {
    Log::Error("[Tween] refused sequence insert time " + std::to_string(time));
    return *this;
  }
  if (TweenManager* m = TweenManager::Current())
    if (auto* s = m->Find(*this))
      if (auto* child = m->Find(tween)) m->Nest(*s, *child, time);
  return *this;
}

// Only the duration moves: after a 1 s tween and a 0.5 s interval, Append places at 1.5, while
// Join still uses the start of that 1 s tween.
Sequence& Sequence::AppendInterval(float seconds) {
  TweenManager* m = TweenManager::Current();
  auto* s = m ? m->Find(*this) : nullptr;
  if (!s) return *this;
  if (!std::isfinite(seconds) || seconds < 0)
    Log::Error("[Tween] refused interval " + std::to_string(seconds));
  else if (s->advanced)
    Log::Error("[Tween] a sequence takes content only before its first frame");
  else
    s->duration += seconds;
  return *this;
}

}  // namespace engine
