/*
 * Brings up Firebase Analytics and passes events to it. OnStart claims the single instance and
 * asks the client to check its dependencies; the answer reaches InitializeFirebase, which turns
 * collection on. The Track calls build names and parameters and go through Send, which drops
 * events until then.
 */
#include "game/analytics/wrappers/FirebaseWrapper.h"

#include "engine/base/Log.h"

namespace Quobblix {

REGISTER(FirebaseWrapper)

void FirebaseWrapper::OnStart() {
  // An object that fails to claim the instance stops here and starts no check of its own.
  if (!ClaimInstance()) return;
  Object().KeepAcrossScenes();
  Log::Info("Initializing Firebase Analytics");
  AnalyticsClients::Instance().firebase->CheckAndFixDependencies([](FirebaseClient::DependencyStatus status) {
    // The object may be gone when the answer comes, so the instance is looked up again instead of
    // being captured.
    if (Current()) Current()->InitializeFirebase(status);
  });
}

void FirebaseWrapper::InitializeFirebase(FirebaseClient::DependencyStatus dependency_status) {
  if (dependency_status != FirebaseClient::DependencyStatus::Available) {
    Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(dependency_status));
  } else if (!std::exchange(firebase_initialized, true)) {
    AnalyticsClients::Instance().firebase->SetCollectionEnabled(true);
    Log::Info("Firebase Analytics initialized");
  }
}

void FirebaseWrapper::TrackAdImpressionEvent(const AdImpression& impression) {
  EventParameters parameters = impression.Parameters();
  // Adds the network's details to the same event, with the money under "revenue". Without them the
  // event still goes out.
  if (impression.data) std::ranges::move(impression.data->Parameters("revenue"), std::back_inserter(parameters));
  Send("ad_finished", parameters);
  // The tenth ad sends both "ad_finished" and "ad_finished_10".
  if (const auto milestone = impression.FinishedMilestone()) TrackGenericEvent(*milestone);
}

void FirebaseWrapper::TrackAdImpressionDay(int daysSinceInstall) {
  Send("ad_impression_day", {{"day", Json(std::to_string(daysSinceInstall))}});
}

void FirebaseWrapper::TrackAdFirst24hImpressions(int daysSinceInstall, const AdImpression& impression) {
  if (const auto milestone = impression.FirstDayMilestone(daysSinceInstall)) TrackGenericEvent(*milestone);
}

void FirebaseWrapper::TrackEvent(const std::string& category, const std::string& action, const std::string& label,
                                 double value) {
  // The category serves as the event's name; the other three become its parameters.
  Send(category, {{"action", Json(action)}, {"label", Json(label)}, {"value", Json(value)}});
}

void FirebaseWrapper::Send(const std::string& name, const EventParameters& parameters) {
  if (is_initialized()) AnalyticsClients::Instance().firebase->LogEvent(name, parameters);
}

}  // namespace Quobblix
