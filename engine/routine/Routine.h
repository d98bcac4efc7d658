#pragma once
// Resumable routines as C++20 coroutines. A function returning Routine may co_await:
//   WaitForSeconds{s}  (game time, scaled)     WaitForSecondsRealtime{s}
//   NextFrame{}        EndOfFrame{}            WaitUntil{predicate}
//   another Routine    (it runs at once and the caller resumes when it ends)
// Every wait resumes on a later frame than the one it began in.
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Recycler.h"

namespace engine {

struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil {
  std::function<bool()> predicate;
};

class Routine;

namespace detail {

enum class WaitKind { None, Seconds, Realtime, NextFrame, EndOfFrame, Until, Child };

struct RoutinePromise;
using RoutineHandle = std::coroutine_handle<RoutinePromise>;

struct WaitState {
  WaitKind kind = WaitKind::None;
  double remaining = 0;
  long beganFrame = -1;
  std::function<bool()> predicate;
  RoutineHandle child;
};

struct RoutinePromise {
  WaitState wait;
  std::exception_ptr exception;

  // Routine frames start and end all through play (a sound's clean-up, a screen's sequence).
  static void* operator new(std::size_t bytes) { return Recycler::Allocate(bytes); }
  static void operator delete(void* frame, std::size_t bytes) noexcept { Recycler::Free(frame, bytes); }

  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { exception = std::current_exception(); }

  struct WaitAwaiter {
    RoutinePromise& promise;
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineHandle) noexcept;
    void await_resume() const noexcept {}
  };
  struct ChildAwaiter {
    RoutinePromise& promise;
    RoutineHandle child;  // owned until the awaiter dies with the caller's frame
    ~ChildAwaiter();
    bool await_ready();
    void await_suspend(RoutineHandle) noexcept;
    void await_resume();
  };

  WaitAwaiter await_transform(WaitForSeconds w);
  WaitAwaiter await_transform(WaitForSecondsRealtime w);
  WaitAwaiter await_transform(NextFrame);
  WaitAwaiter await_transform(EndOfFrame);
  WaitAwaiter await_transform(WaitUntil w);
  ChildAwaiter await_transform(Routine&& child);
};

}  // namespace detail

class Routine final {
 public:
  using promise_type = detail::RoutinePromise;

  Routine() = default;
  explicit Routine(detail::RoutineHandle h) : m_Handle(h) {}
  Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      m_Handle = std::exchange(o.m_Handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool Valid() const { return static_cast<bool>(m_Handle); }
  detail::RoutineHandle Release() { return std::exchange(m_Handle, {}); }

 private:
  void Destroy() {
    if (m_Handle) m_Handle.destroy();
    m_Handle = {};
  }
  detail::RoutineHandle m_Handle;
};

}  // namespace engine
