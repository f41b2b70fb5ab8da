#pragma once

#include <functional>

#include "engine/base/MethodId.h"
#include "engine/base/Ref.h"
#include "engine/base/routines/Routine.h"

class Job;

// A started routine or a pending delayed call. Harmless when empty or long finished.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<Job> job) : job(job) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  Ref<Job> job;
};

// Something that can have work pending: a component or a singleton. The work ends with it.
class Owner : public Tracked {
 public:
  // Runs the routine up to its first wait before returning. A component's routines also end when its object is
  // switched off, and none starts while it is; disabling the component alone leaves them.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineEra; }

  // Delayed calls count in scaled seconds and wait at least a frame. They are a list of their own: neither
  // StopAllRoutines nor switching the object off touches them.
  RoutineHandle CallAfter(float delay, std::function<void()> call) { return Schedule(delay, {}, std::move(call)); }
  template <class T>
  RoutineHandle CallAfter(float delay, void (T::*method)()) {
    return Schedule(delay, method, [this, method] { (static_cast<T*>(this)->*method)(); });
  }
  template <class T>
  RoutineHandle CallRepeatedly(float delay, float period, void (T::*method)()) {
    return Schedule(
        delay, method, [this, method] { (static_cast<T*>(this)->*method)(); }, period);
  }
  bool IsCallPending(MethodId method) const;
  void CancelCall(MethodId method);
  void CancelAllCalls() { ++callEra; }

 protected:
  virtual bool CanRunRoutines() const { return true; }

 private:
  friend class Job;

  RoutineHandle Schedule(float delay, MethodId method, std::function<void()> call, float period = 0);

  // Work that began in an earlier era is over.
  uint32_t routineEra = 0;
  uint32_t callEra = 0;
};
