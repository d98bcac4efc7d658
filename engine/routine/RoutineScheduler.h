#pragma once
// Runs the routines of one scene. Owners are opaque keys (a behaviour's address) so that
// everything an owner started can be stopped together when it is deactivated or destroyed.
#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

class RoutineScheduler final {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine's first step now; returns an empty id when it already finished.
  RoutineId Start(Routine routine, const void* owner);
  void Stop(RoutineId id);
  void StopAll(const void* owner);
  void StopEverything();
  bool IsRunning(RoutineId id) const;
  std::size_t Count() const;

  // Frame phases: resume the routines whose wait is over.
  void Tick();
  void TickEndOfFrame();

 private:
  struct Entry {
    detail::RoutineHandle handle;
    const void* owner;
    std::uint64_t id;
    bool stopped;
  };
  void Run(bool endOfFrame);
  void Compact();

  std::vector<Entry> m_Entries;
  std::vector<detail::RoutineHandle> m_Dead;  // frames to destroy after a compaction, kept for reuse
  std::uint64_t m_NextId = 0;
  int m_Depth = 0;
};

}  // namespace engine
