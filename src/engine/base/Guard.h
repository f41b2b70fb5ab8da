#pragma once

#include <exception>

#include "engine/base/Ref.h"

void ReportFailure(const Tracked* culprit, const std::exception& failure);

// Every call from the engine into game code goes through this: a failure is logged with the culprit's path and the
// frame goes on, so a child never sees a crash. Returns whether the call ran to its end.
template <class Call>
bool Guard(Ref<const Tracked> culprit, Call&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& failure) {
    ReportFailure(culprit.Get(), failure);
    return false;
  }
}
