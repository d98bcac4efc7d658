/*
 * Keeps tween nodes in a pool and moves each through a fixed life: Create takes a free slot, Nest
 * may hand the node to a sequence, Advance or Kill plays it to its end, Retire cuts off its
 * handles and Recycle returns the slot. Handles are an index plus a generation, and Find accepts
 * them only while both match a live node. Callbacks can create and kill tweens during a pass, so
 * ended nodes are only marked and queued, and the lists are cleaned before and after the loop.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/detail/TweenNode.h"
#include "engine/tween/detail/TweenTimeline.h"

namespace engine {

using detail::NodeState;

namespace {

TweenManager* g_Current = nullptr;

// One sequence for every manager, so a handle can never name a node of another manager or a
// later user of its slot. 0 is never handed out: a default handle names nothing.
std::uint32_t NextGeneration() {
  static std::uint32_t next = 0;
  if (++next == 0) ++next;
  return next;
}

// Getters and setters are game code: a failure in one ends that tween, not the frame.
bool SafeGoto(detail::TweenNode& node, double time) {
  try {
    return detail::Goto(node, time);
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Exception("unknown exception in a tween");
  }
  // Callers read false the same way as a dead target, so a tween that threw is retired quietly,
  // without its completion or kill callback.
  return false;
}

}  // namespace

TweenManager::TweenManager(TweenCapacity capacity) {
  SetCapacity(capacity);
  g_Current = this;
}

TweenManager::~TweenManager() {
  // A newer manager may have taken over, and destroying an older one must not unset it.
  if (g_Current == this) g_Current = nullptr;
}

TweenManager* TweenManager::Current() { return g_Current; }

void TweenManager::SetCapacity(TweenCapacity capacity) {
  // Negative counts are taken as 0. The pool never shrinks: a total below the present node count
  // adds nothing.
  auto total = static_cast<std::size_t>(std::max(capacity.tweens, 0) + std::max(capacity.sequences, 0));
  m_Playing.reserve(total);
  m_Retired.reserve(total);
  m_Free.reserve(total);
  while (m_Nodes.size() < total) {
    auto index = static_cast<std::uint32_t>(m_Nodes.size());
    m_Nodes.push_back(std::make_unique<Node>());
    m_Nodes.back()->index = index;
    m_Free.push_back(index);
  }
}

void TweenManager::OnTweens() { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  // Drops what game code killed or nested since the last pass.
  Recycle();
  // Tweens made by callbacks during this pass start on the next one.
  std::size_t count = m_Playing.size();
  // Walks by index because a callback that creates a tween can reallocate m_Playing. Recycle must
  // not run inside this loop, as it would shift the indices.
  for (std::size_t i = 0; i < count; ++i) {
    Node& node = *m_Nodes[m_Playing[i]];
    // A callback of an earlier node may have ended or nested this one during the pass.
    if (node.state == NodeState::Playing) Advance(node, deltaTime, unscaledDeltaTime);
  }
  Recycle();
}

int TweenManager::ActiveCount() const {
  // Counts by state, since m_Playing can hold retired and nested nodes until the next Recycle.
  return static_cast<int>(std::count_if(m_Playing.begin(), m_Playing.end(),
                                        [&](std::uint32_t i) { return m_Nodes[i]->state == NodeState::Playing; }));
}

TweenManager::Node* TweenManager::Find(const Tween& handle) const {
  if (handle.m_Index >= m_Nodes.size()) return nullptr;
  Node* node = m_Nodes[handle.m_Index].get();
  bool live = node->state == NodeState::Playing || node->state == NodeState::Nested;
  return live && node->generation == handle.m_Generation ? node : nullptr;
}

TweenManager::Node& TweenManager::Create(bool sequence, Tween& handle) {
  std::uint32_t index;
  if (!m_Free.empty()) {
    index = m_Free.back();
    m_Free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(m_Nodes.size());
    m_Nodes.push_back(std::make_unique<Node>());
    m_Nodes.back()->index = index;
  }
  Node& node = *m_Nodes[index];
  node.generation = NextGeneration();
  node.state = NodeState::Playing;
  node.isSequence = sequence;
  m_Playing.push_back(index);
  handle = Tween(index, node.generation);
  return node;
}

bool TweenManager::Nest(Node& sequence, Node& child, double start) {
  const char* refusal = nullptr;
  if (sequence.advanced)
    refusal = "[Tween] a sequence takes content only before its first frame";
  else if (&child == &sequence || child.state != NodeState::Playing)
    refusal = "[Tween] only a tween that is not yet in a sequence can be added to one";
  else if (child.isSequence)
    refusal = "[Tween] sequences do not nest";
  else if (child.advanced)
    refusal = "[Tween] a tween that has already played cannot be added to a sequence";
  else if (child.loops < 0)
    refusal = "[Tween] an endless tween cannot be added to a sequence";
  if (refusal) {
    Log::Error(refusal);
    return false;
  }
  child.state = NodeState::Nested;
  m_Stale = true;
  // The span is measured once, here. That is why an endless tween is refused above, and why Tween
  // refuses to change delay or loops after nesting.
  double span = detail::Span(child);
  auto& children = sequence.children;
  // upper_bound places a child after those with an equal start, so joined tweens stay in the order
  // they were added.
  auto at = std::upper_bound(children.begin(), children.end(), start,
                             [](double s, const detail::SequenceChild& c) { return s < c.start; });
  children.insert(at, detail::SequenceChild{&child, start, span});
  // An insert within the timeline must not shorten it: with a duration of 3, a 1 s tween at 0.5
  // ends at 1.5 and the duration stays 3.
  sequence.duration = std::max(sequence.duration, start + span);
  sequence.lastPlacedStart = start;
  return true;
}

void TweenManager::Advance(Node& node, float deltaTime, float unscaledDeltaTime) {
  // Comes before the pause check, so a paused tween also goes when its target dies. hasTarget
  // tells a dead target from a tween made without one.
  if (node.hasTarget && !node.target) {
    Retire(node, false, true);
    return;
  }
  if (node.paused) return;
  node.advanced = true;
  node.elapsed += node.unscaled ? unscaledDeltaTime : deltaTime;
  double span = detail::Span(node);
  // Clamping makes the last frame land exactly on the end: with a span of 1 and 1.02 elapsed, the
  // node goes to 1.
  bool targetsLive = SafeGoto(node, std::min(node.elapsed, span));
  // Retiring a second time would queue the slot twice, and two later tweens would then share one
  // node.
  if (node.state != NodeState::Playing) return;  // a callback killed it
  if (!targetsLive)
    Retire(node, false, true);
  else if (node.elapsed >= span)
    Retire(node, true, false);
}

void TweenManager::Kill(Node& node, bool complete) {
  // Stops a callback run by the jump to the end from starting the same kill again.
  if (node.ending) return;
  node.ending = true;
  if (complete) {
    // Needed before Span is read, so that an endless tween has an end to jump to.
    detail::EndWithCurrentPass(node);
    bool targetsLive = SafeGoto(node, detail::Span(node));
    if (node.state != NodeState::Playing) return;
    if (!targetsLive) {
      Retire(node, false, true);
      return;
    }
  }
  Retire(node, complete, false);
}

// Only top-level nodes match, so a tween inside a sequence is left to its sequence. The count is
// fixed at the start, so tweens created by the callbacks of this kill survive it.
template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
  int killed = 0;
  std::size_t count = m_Playing.size();
  for (std::size_t i = 0; i < count; ++i) {
    Node& node = *m_Nodes[m_Playing[i]];
    if (node.state == NodeState::Playing && match(node)) {
      Kill(node, complete);
      ++killed;
    }
  }
  return killed;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
  return KillWhere([target](const Node& n) { return !n.isSequence && n.hasTarget && n.target.Get() == target; },
                   complete);
}

int TweenManager::KillId(int id, bool complete) {
  return KillWhere([id](const Node& n) { return n.hasId && n.id == id; }, complete);
}

void TweenManager::Retire(Node& node, bool complete, bool quiet) {
  // Handles go inert first, so callbacks that touch this tween find nothing to act on.
  node.generation = NextGeneration();
  node.state = NodeState::Retired;
  m_Retired.push_back(node.index);
  m_Stale = true;
  // Children have no life of their own, so they end with the sequence and their handles go inert
  // too.
  for (detail::SequenceChild& c : node.children) {
    c.node->generation = NextGeneration();
    c.node->state = NodeState::Retired;
    m_Retired.push_back(c.node->index);
  }
  if (quiet) return;
  // The nodes are still intact here because their reset waits for Recycle. The order is
  // completion, the children's kill callbacks, then the node's own.
  if (complete) detail::Invoke(node.onComplete);
  for (detail::SequenceChild& c : node.children) detail::Invoke(c.node->onKill);
  detail::Invoke(node.onKill);
}

void TweenManager::Recycle() {
  if (!m_Stale) return;
  m_Stale = false;
  // Must come before the slots are freed: an index left here and then reused would be listed twice
  // and advance twice a frame. Nested nodes leave this list too but are not reset, as their
  // sequence still points to them.
  std::erase_if(m_Playing, [&](std::uint32_t i) { return m_Nodes[i]->state != NodeState::Playing; });
  for (std::uint32_t i : m_Retired) {
    m_Nodes[i]->Reset();
    m_Free.push_back(i);
  }
  m_Retired.clear();
}

}  // namespace engine
