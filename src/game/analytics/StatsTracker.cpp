/*
 * Completes a tracker url with the app's details, hands it to ReportSender and logs it. Until the
 * settings are there and switch the tracker on, a call does nothing.
 */
#include "game/analytics/StatsTracker.h"

#include "engine/platform/AppInfo.h"
#include "game/analytics/ReportSender.h"
#include "game/bridges/SDKDebug.h"
#include "game/bridges/SystemUtils.h"
#include "game/config/AppConfig.h"

namespace Quobblix::StatsTracker {

void CallUrl(std::string url) {
  const AppConfig& config = AppConfig::Instance();
  if (!config.settings || !config.settings->ad_tracker_enabled) return;

  const auto addIfMissing = [&](std::string_view key, std::string_view value) {
    // A value the caller already set is kept: a url containing "&platform=x" gains only the other
    // two.
    if (url.find(key, 1) == std::string::npos) url.append(key).append(value);
  };
  addIfMissing("&platform=", config.platform_name);
  addIfMissing("&bundle_id=", SystemUtils::GetBundleID());
  addIfMissing("&app_version=", AppInfo::VERSION);
  ReportSender::Send(url);
  SDKDebug::Log(SDKDebug::ServiceName::StatsTracker, "StatsTracker CallUrl (url: " + url + ")");
}

}  // namespace Quobblix::StatsTracker
