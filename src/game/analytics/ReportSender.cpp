/*
 * Polls each request once a frame until it is done, then logs any failure.
 */
#include "game/analytics/ReportSender.h"

#include "engine/base/Log.h"
#include "engine/platform/network/Http.h"

namespace Quobblix {

// Holds its own copy of the url, which is still needed after the routine suspends.
Routine ReportSender::Watch(std::string url) {
  const auto request = Http::Instance().Send(url);
  while (!request->IsDone()) co_await NextFrame();
  if (!request->Succeeded()) Log::Info("Error while requesting url: {} with error: {}", url, request->Error());
}

}  // namespace Quobblix
