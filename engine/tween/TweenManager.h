#pragma once
// Owns every tween and advances them once per frame in the engine's tween phase. Add one to the
// engine (`engine.AddSubsystem<TweenManager>()`); the latest one made is the one Tweens uses.
// Tween storage is pooled: finished tweens are reused, so frames do not allocate.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/core/fwd.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
struct TweenNode;
}

struct TweenCapacity {
  int tweens = 200;
  int sequences = 10;
};

class TweenManager final : public Subsystem {
 public:
  explicit TweenManager(TweenCapacity capacity = {});
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager* Current();

  // Makes room for this many tweens and sequences up front; the pool still grows past it.
  void SetCapacity(TweenCapacity capacity);

  // Advances every playing tween by the frame's scaled or unscaled time (seconds).
  void Update(float deltaTime, float unscaledDeltaTime);
  void OnTweens() override;  // Update with the engine's frame times

  // Tweens and sequences not yet finished nor killed, nested ones excluded.
  int ActiveCount() const;

 private:
  friend class Tween;
  friend class Sequence;
  friend class Tweens;
  using Node = detail::TweenNode;

  // The live node a handle names, or null.
  Node* Find(const Tween& handle) const;
  // A fresh node, playing from the next tween phase, and its handle.
  Node& Create(bool sequence, Tween& handle);
  // Moves a fresh tween into a sequence at `start` seconds; false (logged) when not allowed.
  bool Nest(Node& sequence, Node& child, double start);
  void Kill(Node& node, bool complete);
  int KillTarget(const Object* target, bool complete);
  int KillId(int id, bool complete);
  template <class Match>
  int KillWhere(Match match, bool complete);

  void Advance(Node& node, float deltaTime, float unscaledDeltaTime);
  // Ends a node; `complete` runs its completion callback first, `quiet` runs no callback at all.
  void Retire(Node& node, bool complete, bool quiet);
  void Recycle();

  std::vector<std::unique_ptr<Node>> m_Nodes;  // stable addresses: callbacks may add tweens
  std::vector<std::uint32_t> m_Free;
  std::vector<std::uint32_t> m_Playing;  // top-level nodes in creation order
  std::vector<std::uint32_t> m_Retired;  // freed at the next recycle, when no callback runs
  bool m_Stale = false;                  // m_Playing holds nodes that left it
};

}  // namespace engine
