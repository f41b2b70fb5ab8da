/*
 * Records in the promise what a routine awaits, for its job to read once the routine has
 * suspended. Times are stored as moments on the clock, not as lengths.
 */
#include "engine/base/routines/Routine.h"

#include "engine/base/routines/Owner.h"
#include "engine/base/routines/Time.h"

using Promise = Routine::promise_type;

Promise::Pause Promise::await_transform(NextFrame) {
  wait = {.kind = Wait::Kind::Frame};
  return {};
}

Promise::Pause Promise::await_transform(EndOfFrame) {
  wait = {.kind = Wait::Kind::EndOfFrame};
  return {};
}

Promise::Pause Promise::await_transform(Seconds seconds) {
  wait = {.kind = Wait::Kind::Time, .until = Time::Now() + seconds.length};
  return {};
}

Promise::Pause Promise::await_transform(RealSeconds seconds) {
  wait = {.kind = Wait::Kind::RealTime, .until = Time::UnscaledNow() + seconds.length};
  return {};
}

Promise::Pause Promise::await_transform(Until until) {
  wait = {.kind = Wait::Kind::Condition, .condition = std::move(until.holds)};
  // If the condition already holds, the routine runs on without suspending and no frame passes.
  return {.skipped = wait.condition()};
}

Promise::Pause Promise::await_transform(Routine routine) {
  wait = {.kind = Wait::Kind::Nested};
  nested = std::move(routine);
  // An empty routine has no frame to resume, so the wait is skipped.
  return {.skipped = !nested};
}

Promise::Pause Promise::await_transform(const RoutineHandle& other) {
  return await_transform(Until([other] { return !other.IsRunning(); }));
}
