#pragma once
// A timeline of tweens played as one: append one after another, join with the previous one,
// insert at a time, or append a pause. A sequence takes its content before its first frame;
// a tween put into a sequence is driven by it and can no longer be paused, killed or delayed
// on its own. Loops, delay, pause, kill and callbacks apply to the sequence as a whole.
#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  Sequence() = default;  // inert

  // A new, empty sequence that starts playing on the next tween phase.
  static Sequence Create();

  // Places `tween` at the end of the timeline.
  Sequence& Append(Tween tween);
  // Places `tween` at the start time of the previously placed tween.
  Sequence& Join(Tween tween);
  // Places `tween` at `time` seconds from the sequence's start.
  Sequence& Insert(float time, Tween tween);
  // Lengthens the timeline by `seconds` of nothing.
  Sequence& AppendInterval(float seconds);

 private:
  friend class TweenManager;
  using Tween::Tween;
};

}  // namespace engine
