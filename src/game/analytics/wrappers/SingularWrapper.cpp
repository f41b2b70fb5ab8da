/*
 * Starts the Singular client and passes events to it. Init needs the client, a current instance
 * and both keys; only then does it set the flag that TrackEvent tests. The ad calls go through
 * TrackEvent too, so they send nothing before that.
 */
#include "game/analytics/wrappers/SingularWrapper.h"

#include "engine/base/Log.h"
#include "game/storage/SavedData.h"

namespace Quobblix {
namespace {

// Twelve hours in seconds, 43200.
constexpr int SESSION_TIMEOUT = 12 * 60 * 60;
constexpr float FIRST_OPEN_TIMEOUT = 5;

}  // namespace

REGISTER(SingularWrapper)

void SingularWrapper::OnCreate() {
  if (ClaimInstance()) Object().KeepAcrossScenes();
}

void SingularWrapper::Init(const std::string& key, const std::string& secret) {
  // Only a finished start blocks further calls: after one that lacked a key, Init can be called
  // again with both.
  if (is_initialized()) return;
  const auto client = AnalyticsClients::Instance().singular;
  if (!client || !Current()) return Log::Error("SingularWrapper:Init: Singular SDK instance is null");

  const bool hasKeys = !key.empty() && !secret.empty();
  // Set either way, so a call with both keys lifts a stop left by an earlier call without them.
  client->SetTrackingStopped(!hasKeys);
  if (!hasKeys) return;
  client->Start({.key = key,
                 .secret = secret,
                 .sessionTimeout = SESSION_TIMEOUT,
                 .limitDataSharing = true,
                 .trackingUnder13 = true,
                 .onConversionValue = [](int value) { Log::Info("Singular updated conversion value to {}", value); }});
  // Has to be set before the "app_open" below, which TrackEvent would otherwise drop.
  Instance().initialized = true;
  Log::Info("Singular initialized");
  TrackEvent("app_open");
  // Only an install's first run sends "first_open", delayed so that it follows "app_open".
  if (SavedData::CurrentSession().first_run)
    Instance().CallAfter(FIRST_OPEN_TIMEOUT, &SingularWrapper::FirstAppOpenEvent);
}

void SingularWrapper::TrackAdImpressionEvent(const AdImpression& impression) {
  TrackEvent("ad_finished", impression.Parameters());
  if (const auto milestone = impression.FinishedMilestone()) TrackEvent(*milestone);
}

void SingularWrapper::TrackAdFirst24hImpressions(int daysSinceInstall, const AdImpression& impression) {
  if (const auto milestone = impression.FirstDayMilestone(daysSinceInstall)) TrackEvent(*milestone);
}

void SingularWrapper::TrackEvent(const std::string& name, const EventParameters& attributes) {
  if (is_initialized()) AnalyticsClients::Instance().singular->LogEvent(name, attributes);
}

}  // namespace Quobblix
