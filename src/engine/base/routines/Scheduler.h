#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Singleton.h"

// A routine under way. A delayed call is one too, told apart by having a method id.
class Job : public Tracked {
 public:
  Job(Owner& owner, Routine routine, std::optional<MethodId> call);

  bool IsOver() const;
  bool IsPendingCall(const Owner& caller, MethodId method) const;
  void Stop() { stopped = true; }

  // Runs to the next wait.
  void Resume();
  void ResumeIfDue(bool atEndOfFrame);

 private:
  uint32_t OwnersEra() const { return call ? owner->callEra : owner->routineEra; }
  bool IsDue(const Routine::Wait& wait, bool atEndOfFrame) const;
  void Step();

  Ref<Owner> owner;
  Routine routine;
  std::optional<MethodId> call;
  std::vector<Routine::Frame> stack;  // The routine and those that it awaits, innermost last.
  uint32_t era;
  int64_t pausedInFrame = 0;
  bool running = false;
  bool stopped = false;
};

// Resumes routines and makes delayed calls, in the order in which they were started.
class Scheduler : public Singleton<Scheduler> {
 public:
  RoutineHandle Start(std::unique_ptr<Job> job);
  std::vector<Job*> PendingCalls(const Owner& owner, MethodId method) const;

  void Update() { ResumeDue(false); }
  void EndFrame() { ResumeDue(true); }

 private:
  void ResumeDue(bool atEndOfFrame);

  std::vector<std::unique_ptr<Job>> jobs;
};
