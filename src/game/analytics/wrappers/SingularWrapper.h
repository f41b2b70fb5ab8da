#pragma once

#include "engine/scene/SingleInstance.h"
#include "game/analytics/wrappers/AdImpression.h"

namespace Quobblix {

// Starts the attribution client in its mode for children, and passes events on. Events before that are dropped.
class SingularWrapper : public Component, public SingleInstance<SingularWrapper> {
 public:
  // Without a key or a secret all tracking stays stopped.
  static void Init(const std::string& key, const std::string& secret);
  static bool is_initialized() { return Current() && Current()->initialized; }

  static void TrackAdImpressionEvent(const AdImpression& impression);
  static void TrackAdFirst24hImpressions(int daysSinceInstall, const AdImpression& impression);
  static void TrackEvent(const std::string& name, const EventParameters& attributes = {});

  void OnCreate() override;

 private:
  void FirstAppOpenEvent() { TrackEvent("first_open"); }

  bool initialized = false;
  DESIGNER_FIELDS(SingularWrapper, Component)
};

}  // namespace Quobblix
