#pragma once

#include <exception>

#include "engine/base/Ref.h"

void ReportFailure(const Tracked* culprit, const std::exception& failure);

namespace Guarded {

// Finds the culprit only once the call has failed.
template <class Call, class Culprit>
bool Run(Call& call, const Culprit& culprit) {
  try {
    call();
    return true;
  } catch (const std::exception& failure) {
    ReportFailure(culprit(), failure);
    return false;
  }
}

}  // namespace Guarded

// Every call from the engine into game code goes through this: a failure is logged with the culprit's path and the
// frame goes on, so a child never sees a crash. Returns whether the call ran to its end.
template <class Call>
bool Guard(Ref<const Tracked> culprit, Call&& call) {
  return Guarded::Run(call, [&] { return culprit.Get(); });
}

// A reference is asked whether its target lives only if the call fails: a call that succeeds reads nothing of it.
template <class T, class Call>
bool Guard(const Ref<T>& culprit, Call&& call) {
  return Guarded::Run(call, [&] { return culprit.template As<const Tracked>().Get(); });
}

// For a caller that can find its culprit again, as in a list that the call may grow: `find` gives it, or null, and is
// asked only if the call fails.
template <class Find, class Call>
bool GuardFinding(Find&& find, Call&& call) {
  return Guarded::Run(call, find);
}
