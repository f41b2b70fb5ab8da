/*
 * Starts one analytics client and passes custom events to it. The constructor gives the client a
 * callback; FinishStart then declines the consent or notes the error, and sets `initialized`. That
 * flag releases the events, each of which waits in a routine of its own. Notes go both to the log
 * and to the SDK debug records.
 */
#include "game/analytics/wrappers/StagixAnalyticsWrapper.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "game/bridges/SDKDebug.h"

namespace Quobblix {
namespace {

constexpr auto SERVICE = SDKDebug::ServiceName::StagixAnalytics;

StagixAnalyticsClient& Client() { return *AnalyticsClients::Instance().stagix; }

void Note(const std::string& message) {
  const std::string line = "[StagixAnalytics] " + message;
  Log::Info("{}", line);
  SDKDebug::Log(SERVICE, line);
}

void DeclineConsents() {
  constexpr const char* OPT_IN_CONSENT = "PIPL";
  const std::vector<std::string> consents = Client().RequiredConsents();
  Note("Required Consents:\n" + Strings::Join(consents, "\n"));
  if (std::ranges::count(consents, OPT_IN_CONSENT) > 0) Client().ProvideOptInConsent(OPT_IN_CONSENT, false);
}

}  // namespace

StagixAnalyticsWrapper::StagixAnalyticsWrapper() {
  SDKDebug::InitDebugService(SERVICE);
  Client().StartServices([self = Ref<StagixAnalyticsWrapper>(this)](const std::string& error) {
    if (self) self->FinishStart(error);
  });
}

// Sets `initialized` after an error or an exception too, since the waiting events would otherwise
// test the flag every frame without end.
void StagixAnalyticsWrapper::FinishStart(const std::string& error) {
  try {
    if (error.empty()) {
      DeclineConsents();
    } else {
      Note(error);
    }
  } catch (const std::exception& failure) {
    Note(failure.what());
  }
  Note("SDK Initialized");
  initialized = true;
}

void StagixAnalyticsWrapper::TrackCustomEvent(const std::string& event_name, const EventParameters& parameters) {
  if (!event_name.empty()) StartRoutine(SendWhenStarted(event_name, parameters));
}

// Takes its arguments by value, because the routine can outlast the caller's strings while it
// waits.
Routine StagixAnalyticsWrapper::SendWhenStarted(std::string name, EventParameters parameters) {
  while (!initialized) co_await NextFrame();
  Note("Tracking event: " + name + ", with parameters: " + Json(parameters).DumpIndented());
  Client().LogEvent(name, parameters);
}

}  // namespace Quobblix
