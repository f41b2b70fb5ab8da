#pragma once

#include <optional>
#include <string>

#include "game/analytics/clients/AnalyticsClients.h"

namespace Quobblix {

// What a mediation network tells of an ad that it showed.
struct ImpressionData {
  std::string ad_platform;
  std::string ad_source;
  std::string ad_unit_name;
  std::string ad_format;
  std::string currency;
  // The revenue.
  double value = 0;

  EventParameters Parameters(const std::string& valueName) const;
};

// One shown ad, as the analytics services hear of it.
struct AdImpression {
  std::string network;
  std::string type;
  // How many this install has shown, with this one.
  int count = 0;
  std::optional<ImpressionData> data;

  EventParameters Parameters() const;
  // The name of the event that marks this count, if it is a milestone.
  std::optional<std::string> FinishedMilestone() const;
  std::optional<std::string> FirstDayMilestone(int daysSinceInstall) const;
};

}  // namespace Quobblix
