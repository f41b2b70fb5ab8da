/*
 * Wraps an owner's work in a Job and hands it to the scheduler, which runs it at once to its first
 * wait. Delayed calls are routines too, but carry a method id by which they are found and
 * cancelled.
 */
#include "engine/base/routines/Owner.h"

#include "engine/base/routines/Scheduler.h"

namespace {

// Taking `call` by value keeps it in the coroutine's frame, alive across the waits.
Routine DelayedCall(float delay, float period, std::function<void()> call) {
  co_await Seconds(delay);
  call();
  while (period > 0) {
    co_await Seconds(period);
    call();
  }
}

}  // namespace

bool RoutineHandle::IsRunning() const { return job && !job->IsOver(); }

void RoutineHandle::Stop() const {
  if (job) job->Stop();
}

RoutineHandle Owner::StartRoutine(Routine routine) {
  if (!routine || !IsAlive() || !CanRunRoutines()) return {};
  return Scheduler::Instance().Start(std::make_unique<Job>(*this, std::move(routine), std::nullopt));
}

RoutineHandle Owner::Schedule(float delay, MethodId method, std::function<void()> call, float period) {
  return Scheduler::Instance().Start(std::make_unique<Job>(*this, DelayedCall(delay, period, std::move(call)), method));
}

bool Owner::IsCallPending(MethodId method) const { return !Scheduler::Instance().PendingCalls(*this, method).empty(); }

void Owner::CancelCall(MethodId method) {
  for (Job* job : Scheduler::Instance().PendingCalls(*this, method)) job->Stop();
}
