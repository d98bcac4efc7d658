#pragma once
// A handle to a running tween or sequence. Handles are small values: copy them freely. A handle
// to a tween that finished or was killed is inert (every call does nothing, IsActive is false).
// Options set before the tween's first frame shape the whole run; a tween created before the
// frame's tween phase advances in that same frame.
#include <cstdint>
#include <functional>

#include "engine/routine/Routine.h"
#include "engine/tween/Easing.h"

namespace engine {

class AnimationCurve;
namespace detail {
struct TweenNode;
}

enum class LoopType {
  Restart,      // every loop starts again from the start value
  Yoyo,         // every second loop plays backwards
  Incremental,  // every loop continues from where the last one ended
};

class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;  // inert

  // Easing of each pass: a named curve, or an authored curve evaluated over normalized time 0..1.
  Tween& SetEase(Ease ease);
  Tween& SetEase(const AnimationCurve& curve);  // the curve is copied
  // Waits `seconds` before the first pass; the start value is read when the wait ends.
  Tween& SetDelay(float seconds);
  // Plays `count` passes (-1: endless) of the given kind. A zero-length tween plays once.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // The end value is an offset from the start value (value tweens made with Tweens::To only).
  Tween& SetRelative(bool relative = true);
  // Advances by unscaled frame time, so it runs on while the game is slowed or paused by time scale.
  Tween& SetUnscaledTime(bool unscaled = true);
  // Tags the tween so that Tweens::KillById finds it.
  Tween& SetId(int id);

  // Runs when the tween reaches its end (also when killed with complete = true).
  Tween& OnComplete(Callback callback);
  // Runs after every frame in which the tween wrote its value.
  Tween& OnUpdate(Callback callback);
  // Runs when the tween ends for any reason but the death of its target.
  Tween& OnKill(Callback callback);

  void Pause();
  void Play();
  // Ends the tween; with `complete` it first jumps to its end (the end of the current pass when
  // endless) and runs its completion callback. The kill callback runs either way.
  void Kill(bool complete = false);

  bool IsActive() const;   // not yet finished nor killed; in a sequence, while the sequence is
  bool IsPlaying() const;  // active, not paused and not inside a sequence
  // For a routine: `co_await tween.WaitForCompletion();` resumes on the frame after the tween ends or dies.
  WaitUntil WaitForCompletion() const;

  bool operator==(const Tween&) const = default;

 protected:
  friend class TweenManager;
  Tween(std::uint32_t index, std::uint32_t generation) : m_Index(index), m_Generation(generation) {}

 private:
  detail::TweenNode* Node() const;  // the live node, or null

  std::uint32_t m_Index = 0;
  std::uint32_t m_Generation = 0;
};

}  // namespace engine
