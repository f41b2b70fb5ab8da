/*
 * Turns a shown ad into event parameters and into the names of milestone events.
 */
#include "game/analytics/wrappers/AdImpression.h"

#include <algorithm>

namespace Quobblix {
namespace {

constexpr int FINISHED_MILESTONES[] = {10, 20, 30, 40, 50};
constexpr int FIRST_DAY_MILESTONES[] = {2, 4, 6, 8, 10, 15, 20, 25};

}  // namespace

// The caller names the revenue's key, since the same data goes out as "value" in one event and as
// "revenue" in another.
EventParameters ImpressionData::Parameters(const std::string& valueName) const {
  return {{"ad_platform", Json(ad_platform)}, {"ad_source", Json(ad_source)}, {"ad_unit_name", Json(ad_unit_name)},
          {"ad_format", Json(ad_format)},     {"currency", Json("USD")},      {valueName, Json(value)}};
}

EventParameters AdImpression::Parameters() const {
  return {{"ad_network", Json(network)}, {"ad_type", Json(type)}, {"finished_count", Json(std::to_string(count))}};
}

std::optional<std::string> AdImpression::FinishedMilestone() const {
  // Only an exact match counts: 20 gives "ad_finished_20", while 21 gives nothing.
  if (!std::ranges::count(FINISHED_MILESTONES, count)) return std::nullopt;
  return "ad_finished_" + std::to_string(count);
}

std::optional<std::string> AdImpression::FirstDayMilestone(int daysSinceInstall) const {
  // A count of 4 on day 0 gives "ad_finished_24h_4"; from day 1 on it gives nothing.
  if (daysSinceInstall > 0 || !std::ranges::count(FIRST_DAY_MILESTONES, count)) return std::nullopt;
  return "ad_finished_24h_" + std::to_string(count);
}

}  // namespace Quobblix
