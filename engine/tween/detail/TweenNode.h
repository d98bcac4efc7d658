#pragma once
// The pooled storage of one tween or sequence. Only the tween service sees it.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/tween/detail/TweenTracks.h"

namespace engine::detail {

enum class NodeState : std::uint8_t {
  Free,     // in the pool
  Playing,  // a top-level tween or sequence, advanced by the manager
  Nested,   // driven by its sequence
  Retired,  // finished or killed; its handles are inert, its storage is reused after the frame
};

struct TweenNode;

struct SequenceChild {
  TweenNode* node = nullptr;
  double start = 0;      // seconds from the sequence's start
  double span = 0;       // the child's delay and all its passes
  double lastTime = -1;  // where the child was last drawn, in its own time; -1: not since its pass began
  bool done = false;     // its completion callback ran in this pass
};

struct TweenNode {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  NodeState state = NodeState::Free;
  bool isSequence = false;

  double delay = 0;
  double duration = 0;  // one pass
  int loops = 1;        // -1: endless
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool paused = false;
  bool advanced = false;  // has had a frame: its timeline is fixed
  bool started = false;   // its delay is over and its start values are read
  bool rebase = false;    // an incremental sequence begins a pass: move on from the current value
  bool ending = false;    // being killed: a callback asking for it again changes nothing
  double elapsed = 0;

  bool hasTarget = false;
  Ref<Object> target;
  bool hasId = false;
  int id = 0;

  Ease ease = Easing::Default;
  bool useCurve = false;
  AnimationCurve curve;  // kept across reuses so its storage is too

  Track track;  // tweens

  std::vector<SequenceChild> children;  // sequences, sorted by start
  double lastPlacedStart = 0;
  double pass = 0;      // the pass being played
  double position = 0;  // seconds into the pass, where the children were last drawn

  Tween::Callback onComplete;
  Tween::Callback onUpdate;
  Tween::Callback onKill;

  // Back to a fresh node, keeping the storage of its vectors.
  void Reset();
};

// Runs a tween callback; an exception is logged and goes no further, as with behaviour callbacks.
void Invoke(const Tween::Callback& callback);

}  // namespace engine::detail
