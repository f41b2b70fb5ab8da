/*
 * Declares the component that starts Firebase and the static calls that send events through it.
 * Callers need no instance and no check of their own, because the calls end in Send, which tests
 * is_initialized first.
 */
#pragma once

#include "engine/scene/SingleInstance.h"
#include "game/analytics/wrappers/AdImpression.h"

namespace Quobblix {

// Starts its client and passes events on. An event that comes before the client has started is dropped.
class FirebaseWrapper : public Component, public SingleInstance<FirebaseWrapper> {
 public:
  // Also false when there is no current instance, so it can be asked at any time.
  static bool is_initialized() { return Current() && Current()->firebase_initialized; }

  static void TrackAdImpressionEvent(const AdImpression& impression);
  static void TrackAdImpressionDay(int daysSinceInstall);
  static void TrackAdFirst24hImpressions(int daysSinceInstall, const AdImpression& impression);
  static void TrackEvent(const std::string& category, const std::string& action, const std::string& label,
                         double value);
  static void TrackGenericEvent(const std::string& name) { Send(name, {}); }

  void OnStart() override;

 private:
  static void Send(const std::string& name, const EventParameters& parameters);
  void InitializeFirebase(FirebaseClient::DependencyStatus dependency_status);

  // Set once, when the dependencies prove available, and not cleared afterwards.
  bool firebase_initialized = false;
  DESIGNER_FIELDS(FirebaseWrapper, Component)
};

}  // namespace Quobblix
