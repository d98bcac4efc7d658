#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

using detail::RoutineHandle;
using detail::WaitKind;

namespace {

void LogFailure(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    Log::Exception(ex);
  } catch (...) {
    Log::Exception("unknown exception in a routine");
  }
}

// Advances one routine by what this phase allows; true when it has finished.
bool Advance(RoutineHandle h, bool endOfFrame) {
  auto& w = h.promise().wait;
  if (w.kind != WaitKind::None && w.beganFrame == Time::FrameCount() && w.kind != WaitKind::Child) return false;
  switch (w.kind) {
    case WaitKind::None:
      break;
    case WaitKind::Seconds:
      if (endOfFrame) return false;
      w.remaining -= Time::DeltaTime();
      if (w.remaining > 1e-7) return false;
      break;
    case WaitKind::Realtime:
      if (endOfFrame) return false;
      w.remaining -= Time::UnscaledDeltaTime();
      if (w.remaining > 1e-7) return false;
      break;
    case WaitKind::NextFrame:
      if (endOfFrame) return false;
      break;
    case WaitKind::EndOfFrame:
      if (!endOfFrame) return false;
      break;
    case WaitKind::Until:
      if (endOfFrame || (w.predicate && !w.predicate())) return false;
      break;
    case WaitKind::Child:
      if (!Advance(w.child, endOfFrame)) return false;
      break;
  }
  w = {};
  h.resume();
  return h.done();
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : m_Entries)
    if (e.handle) e.handle.destroy();
}

RoutineId RoutineScheduler::Start(Routine routine, const void* owner) {
  RoutineHandle h = routine.Release();
  if (!h) return {};
  ++m_Depth;
  h.resume();
  --m_Depth;
  if (h.done()) {
    if (h.promise().exception) LogFailure(h.promise().exception);
    h.destroy();
    return {};
  }
  std::uint64_t id = ++m_NextId;
  m_Entries.push_back({h, owner, id, false});
  return RoutineId{id};
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : m_Entries)
    if (e.id == id.value) e.stopped = true;
  Compact();
}

void RoutineScheduler::StopAll(const void* owner) {
  for (auto& e : m_Entries)
    if (e.owner == owner) e.stopped = true;
  Compact();
}

void RoutineScheduler::StopEverything() {
  for (auto& e : m_Entries) e.stopped = true;
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  return id && std::any_of(m_Entries.begin(), m_Entries.end(),
                           [&](const Entry& e) { return e.id == id.value && !e.stopped; });
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::Tick() { Run(false); }
void RoutineScheduler::TickEndOfFrame() { Run(true); }

void RoutineScheduler::Run(bool endOfFrame) {
  ++m_Depth;
  // Routines started during this pass wait for the next one.
  std::size_t count = m_Entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (m_Entries[i].stopped) continue;
    RoutineHandle h = m_Entries[i].handle;
    bool finished = Advance(h, endOfFrame);
    if (finished) {
      if (h.promise().exception) LogFailure(h.promise().exception);
      m_Entries[i].stopped = true;
    }
  }
  --m_Depth;
  Compact();
}

void RoutineScheduler::Compact() {
  // A routine may stop itself (or its owner) from inside its own step: its frame is destroyed
  // only once no routine is executing.
  if (m_Depth > 0) return;
  // In place and in order, into kept storage: a frame's compaction allocates nothing.
  std::size_t kept = 0;
  for (Entry& e : m_Entries) {
    if (e.stopped) m_Dead.push_back(e.handle);
    else m_Entries[kept++] = e;
  }
  m_Entries.resize(kept);
  // A dying frame's locals may stop routines, which compacts again: that one gets fresh storage.
  std::vector<RoutineHandle> dead = std::move(m_Dead);
  m_Dead.clear();
  for (RoutineHandle h : dead) h.destroy();
  dead.clear();
  if (dead.capacity() > m_Dead.capacity()) m_Dead = std::move(dead);
}

}  // namespace engine
