#pragma once

#include "engine/scene/SingleInstance.h"
#include "game/analytics/GoogleAnalytics.h"

namespace Quobblix {

// Reports every five minutes of total play time, and sends the events that count only once for an install.
class AnalyticsWrapper : public Component, public SingleInstance<AnalyticsWrapper> {
 public:
  // False when this category and action were sent before.
  static bool TryTrackEventOnce(const std::string& category, const std::string& action,
                                const std::optional<std::string>& label = {}, int value = GoogleAnalytics::NO_VALUE);
  static bool IsEventTracked(const std::string& category, const std::string& action);
  // A "First Time" event, once for each key.
  static void TrackEventOnce(const std::string& key, const std::string& action,
                             const std::optional<std::string>& label = {}, int value = GoogleAnalytics::NO_VALUE);

  void OnStart() override;
  void OnUpdate() override;

 private:
  int last_minutes_tracked = 0;
  DESIGNER_FIELDS(AnalyticsWrapper, Component)
};

}  // namespace Quobblix

using Quobblix::AnalyticsWrapper;
