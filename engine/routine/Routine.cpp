/*
 * Turns each co_await in a routine into a wait record on its promise, which the scheduler reads to
 * decide when to resume. Awaiting another routine runs its first step at once and suspends the
 * caller only if the child has not finished.
 */
#include "engine/routine/Routine.h"

#include "engine/core/Time.h"

namespace engine::detail {

Routine RoutinePromise::get_return_object() { return Routine(RoutineHandle::from_promise(*this)); }

void RoutinePromise::WaitAwaiter::await_suspend(RoutineHandle) noexcept {
  // The frame is stamped on suspending, replacing the -1 from await_transform; the scheduler skips
  // the wait while this frame lasts.
  state.beganFrame = Time::FrameCount();
  promise.wait = std::move(state);
}

RoutinePromise::WaitAwaiter RoutinePromise::await_transform(WaitForSeconds w) {
  return {*this, {WaitKind::Seconds, w.seconds, -1, {}, {}}};
}
RoutinePromise::WaitAwaiter RoutinePromise::await_transform(WaitForSecondsRealtime w) {
  return {*this, {WaitKind::Realtime, w.seconds, -1, {}, {}}};
}
RoutinePromise::WaitAwaiter RoutinePromise::await_transform(NextFrame) {
  return {*this, {WaitKind::NextFrame, 0, -1, {}, {}}};
}
RoutinePromise::WaitAwaiter RoutinePromise::await_transform(EndOfFrame) {
  return {*this, {WaitKind::EndOfFrame, 0, -1, {}, {}}};
}
RoutinePromise::WaitAwaiter RoutinePromise::await_transform(WaitUntil w) {
  return {*this, {WaitKind::Until, 0, -1, std::move(w.predicate), {}}};
}
RoutinePromise::ChildAwaiter RoutinePromise::await_transform(Routine&& child) {
  return {*this, child.Release()};
}

RoutinePromise::ChildAwaiter::~ChildAwaiter() {
  // Destroying a suspended caller destroys this awaiter too, and so the whole chain of children
  // below it.
  if (child) child.destroy();
}

bool RoutinePromise::ChildAwaiter::await_ready() {
  if (!child) return true;
  child.resume();  // the child's first step runs at once
  return child.done();
}

void RoutinePromise::ChildAwaiter::await_suspend(RoutineHandle) noexcept {
  // The wait only borrows the child's handle; the awaiter still owns the frame.
  promise.wait = WaitState{WaitKind::Child, 0, Time::FrameCount(), {}, child};
}

void RoutinePromise::ChildAwaiter::await_resume() {
  // A failure inside the child ends the caller too, so it is never left half done.
  if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

}  // namespace engine::detail
