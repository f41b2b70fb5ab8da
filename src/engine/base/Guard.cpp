/*
 * Logs a caught failure as an error under its culprit's description; the culprit may be null.
 */
#include "engine/base/Guard.h"

#include "engine/base/Log.h"

void ReportFailure(const Tracked* culprit, const std::exception& failure) {
  Log::Error("{}: {}", culprit ? culprit->Describe() : "a destroyed object", failure.what());
}
