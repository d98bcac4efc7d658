#include "engine/tween/detail/TweenTimeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {

struct PassPosition {
  double pass = 0;
  double seconds = 0;  // into the pass, in play order
  float fraction = 0;  // of the pass, in play order
};

PassPosition Locate(const TweenNode& n, double time) {
  double t = std::max(time - n.delay, 0.0);
  if (n.duration <= 0) return {0, 0, 1};
  if (n.loops >= 0 && t >= n.duration * n.loops) return {static_cast<double>(n.loops - 1), n.duration, 1};
  double pass = std::floor(t / n.duration);
  double seconds = std::min(t - pass * n.duration, n.duration);
  return {pass, seconds, static_cast<float>(seconds / n.duration)};
}

bool Backwards(const TweenNode& n, double pass) {
  return n.loopType == LoopType::Yoyo && std::fmod(pass, 2.0) == 1.0;
}

float Eased(const TweenNode& n, float fraction) {
  return n.useCurve ? n.curve.Evaluate(fraction) : Easing::Evaluate(n.ease, fraction);
}

bool GotoTween(TweenNode& n, double time) {
  if (n.hasTarget && !n.target) return false;
  // Start values are read when the delay ends, not before: earlier tweens may still move the value.
  if (!n.started || n.rebase) {
    if (time < n.delay) return true;
    if (n.started)
      std::visit([](auto& t) { if constexpr (requires { t.Rebase(); }) t.Rebase(); }, n.track);
    else
      std::visit([](auto& t) { if constexpr (requires { t.Capture(); }) t.Capture(); }, n.track);
    n.started = true;
    n.rebase = false;
  }
  PassPosition at = Locate(n, time);
  float fraction = Backwards(n, at.pass) ? 1 - at.fraction : at.fraction;
  Progress progress{n.loopType == LoopType::Incremental ? at.pass : 0, Eased(n, fraction)};
  std::visit([progress](auto& t) { if constexpr (requires { t.Apply(progress); }) t.Apply(progress); }, n.track);
  Invoke(n.onUpdate);
  return true;
}

// Draws the children at `position` seconds into the sequence's pass. Going forward they are
// drawn in start order and each finished one runs its completion callback once; going back,
// in reverse order, so that each property ends up where its earliest tween had it.
bool DrawChildren(TweenNode& s, double position) {
  bool forward = position >= s.position;
  s.position = position;
  auto draw = [&](SequenceChild& c) {
    double local = std::clamp(position - c.start, 0.0, c.span);
    if (local != c.lastTime) {
      if (!Goto(*c.node, local)) return false;
      c.lastTime = local;
    }
    return true;
  };
  if (forward) {
    for (SequenceChild& c : s.children) {
      if (c.lastTime < 0 && position < c.start) continue;
      if (!draw(c)) return false;
      if (s.state != NodeState::Playing) return true;
      if (c.lastTime >= c.span && !c.done) {
        c.done = true;
        Invoke(c.node->onComplete);
        if (s.state != NodeState::Playing) return true;
      }
    }
  } else {
    for (auto it = s.children.rbegin(); it != s.children.rend(); ++it) {
      if (it->lastTime < 0) continue;
      if (!draw(*it)) return false;
      if (s.state != NodeState::Playing) return true;
      if (it->lastTime < it->span) it->done = false;
    }
  }
  return true;
}

// Moves a sequence from the end of its pass into the next one.
bool BeginNextPass(TweenNode& s) {
  s.pass += 1;
  switch (s.loopType) {
    case LoopType::Restart:
      if (!DrawChildren(s, 0)) return false;
      break;
    case LoopType::Yoyo:
      if (Backwards(s, s.pass)) return true;
      break;
    case LoopType::Incremental:
      s.position = 0;
      for (SequenceChild& c : s.children) {
        c.lastTime = -1;
        c.node->rebase = true;
      }
      break;
  }
  for (SequenceChild& c : s.children) c.done = false;
  return true;
}

bool GotoSequence(TweenNode& s, double time) {
  if (!s.started) {
    if (time < s.delay) return true;
    s.started = true;
  }
  PassPosition at = Locate(s, time);
  while (s.pass < at.pass) {
    if (!DrawChildren(s, Backwards(s, s.pass) ? 0 : s.duration)) return false;
    if (s.state != NodeState::Playing) return true;
    if (!BeginNextPass(s)) return false;
    if (s.state != NodeState::Playing) return true;
  }
  // In seconds, not as a fraction: children placed at a time must start exactly then.
  if (!DrawChildren(s, Backwards(s, at.pass) ? s.duration - at.seconds : at.seconds)) return false;
  if (s.state != NodeState::Playing) return true;
  Invoke(s.onUpdate);
  return true;
}

}  // namespace

double Span(const TweenNode& n) {
  if (n.duration <= 0) return n.delay;
  if (n.loops < 0) return std::numeric_limits<double>::infinity();
  return n.delay + n.duration * n.loops;
}

bool Goto(TweenNode& node, double time) {
  return node.isSequence ? GotoSequence(node, time) : GotoTween(node, time);
}

void EndWithCurrentPass(TweenNode& node) {
  if (node.loops >= 0) return;
  node.loops = node.duration > 0 ? static_cast<int>(std::floor(std::max(node.elapsed - node.delay, 0.0) / node.duration)) + 1 : 1;
}

}  // namespace engine::detail
