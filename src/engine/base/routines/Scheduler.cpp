/*
 * Runs each job as a stack of coroutine frames, the innermost on top. Start takes a job to its
 * first wait; after that, Update and EndFrame resume those whose wait is over. Stopping a job,
 * losing its owner or a change of era only makes IsOver true, and the job is freed at the end of a
 * pass.
 */
#include "engine/base/routines/Scheduler.h"

#include "engine/base/Guard.h"
#include "engine/base/routines/Time.h"

Job::Job(Owner& owner, Routine routine, std::optional<MethodId> call)
    : owner(owner), routine(std::move(routine)), call(call), stack{this->routine.frame} {
  era = this->owner ? OwnersEra() : 0;
}

bool Job::IsOver() const { return stopped || stack.empty() || !owner || era != OwnersEra(); }

bool Job::IsPendingCall(const Owner& caller, MethodId method) const {
  return call == method && owner == &caller && !IsOver();
}

void Job::Resume() {
  running = true;
  if (!Guard(owner, [this] { Step(); })) Stop();
  running = false;
  pausedInFrame = Time::FrameCount();
}

void Job::Step() {
  while (!IsOver()) {
    const Routine::Frame frame = stack.back();
    frame.resume();
    Routine::promise_type& promise = frame.promise();
    // The exception goes straight out of Step, so a routine cannot catch what one that it awaits
    // throws.
    if (promise.failure) std::rethrow_exception(promise.failure);
    // This must be asked before the wait: a routine that ends right after awaiting another still
    // has Nested recorded, and the finished frame would be pushed again.
    if (frame.done()) {
      stack.pop_back();
    } else if (promise.wait.kind == Routine::Wait::Kind::Nested) {
      stack.push_back(promise.nested.frame);
    } else {
      return;
    }
  }
}

void Job::ResumeIfDue(bool atEndOfFrame) {
  if (running || IsOver()) return;
  bool due = false;
  if (!Guard(owner, [&] { due = IsDue(stack.back().promise().wait, atEndOfFrame); })) Stop();
  if (due) Resume();
}

bool Job::IsDue(const Routine::Wait& wait, bool atEndOfFrame) const {
  using Kind = Routine::Wait::Kind;
  constexpr double ROUNDING = 1e-6;  // So that sixty frames make a second.
  if (atEndOfFrame || wait.kind == Kind::EndOfFrame) return atEndOfFrame && wait.kind == Kind::EndOfFrame;
  if (pausedInFrame == Time::FrameCount()) return false;
  switch (wait.kind) {
    // Written as a negation so that a NaN deadline is due rather than waited for without end.
    case Kind::Time: return !(Time::Now() + ROUNDING < wait.until);
    case Kind::RealTime: return !(Time::UnscaledNow() + ROUNDING < wait.until);
    case Kind::Condition: return wait.condition();
    default: return true;
  }
}

RoutineHandle Scheduler::Start(std::unique_ptr<Job> job) {
  Job& started = *jobs.emplace_back(std::move(job));
  started.Resume();
  return RoutineHandle(started);
}

std::vector<Job*> Scheduler::PendingCalls(const Owner& owner, MethodId method) const {
  std::vector<Job*> pending;
  for (const auto& job : jobs) {
    if (job->IsPendingCall(owner, method)) pending.push_back(job.get());
  }
  return pending;
}

void Scheduler::ResumeDue(bool atEndOfFrame) {
  // Resuming may append jobs and move the list, hence the index. The count is taken beforehand, so
  // new jobs are left for the next pass.
  for (size_t i = 0, count = jobs.size(); i < count; ++i) jobs[i]->ResumeIfDue(atEndOfFrame);
  // Freed only after the list is whole again, since a routine's locals may start other work as they go.
  std::vector<std::unique_ptr<Job>> over;
  for (auto& job : jobs) {
    if (job->IsOver()) over.push_back(std::move(job));
  }
  std::erase(jobs, nullptr);
}
