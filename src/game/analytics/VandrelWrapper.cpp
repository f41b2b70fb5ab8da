/*
 * Filters technical events and sends the rest as url queries through ReportSender. Init takes the
 * server, the session limit and the sampling result from the settings. Log, which LogAdEvent also
 * goes through, writes the debug line, and LogEvent then applies those limits and builds the url.
 * Reports made before Init reach the debug log at most and are not kept for later.
 */
#include "game/analytics/VandrelWrapper.h"

#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/network/Http.h"
#include "game/analytics/InstallSample.h"
#include "game/analytics/ReportSender.h"
#include "game/bridges/SystemUtils.h"
#include "game/config/AppConfig.h"

namespace Quobblix {
namespace {

constexpr const char* VANDREL_TRACK_AMOUNT = "vandrel_track_amount";

// By network id, from 1.
constexpr const char* NETWORK_OBJECTS[] = {"ads_chartboost", "ads_inmobi",    "ads_superawesome", "ads_kidoz",
                                           "ads_admob",      "ads_applovin",  "ads_ironsource",   "ads_fyber",
                                           "ads_aerserv",    "ads_ad_colony", "ads_heyzap",       "ads_ogury",
                                           "ads_flymob",     "ads_revmob",    "ads_vungle",       "ads_stagix_ads",
                                           "ads_quobblix",   "ads_popjam",    "ads_playable",     "ads_startapp"};

}  // namespace

void VandrelWrapper::Init() {
  const AppConfigSettings& settings = AppConfig::Instance().settings.value();
  const InstallSample sample = InstallSample::LoadOrDraw(VANDREL_TRACK_AMOUNT);
  if (sample.isNew) Log::Info("Initializing vandrel with track amount {}", sample.value);
  VandrelWrapper& self = Instance();
  self.logging_url = settings.vandrel_url;
  self.max_events_per_session = settings.vandrel_max_events;
  // The switch and the sample must both agree: with an init amount of 0.05, a draw of 0.03 reports
  // and 0.2 does not. Only the draw is saved, not the outcome, so a larger amount in a later run
  // can let the install in.
  self.enabled = settings.vandrel_enabled && sample.value <= settings.vandrel_init_amount;
}

void VandrelWrapper::Log(const Report& report) {
  if (report.type == LOG_TYPE_AD_LOADED) return;
  // Plays see the report even when no server is set or this install is not in the sample.
  Log::Debug("Event log: {} {} {} \"{}\" {:.2f}", report.category, report.object, report.type, report.message,
             report.value);
  Instance().LogEvent(report);
}

void VandrelWrapper::LogAdEvent(int adNetworkId, const char* type, const std::string& message, double value) {
  Log({LOG_CATEGORY_ADS, GetAdNetworkObjectByServiceID(adNetworkId), type, message, value});
}

std::string VandrelWrapper::GetAdNetworkObjectByServiceID(int adNetworkId) {
  // Ids start at 1 and the array at 0: id 1 gives "ads_chartboost" and id 20, the last,
  // "ads_startapp". Ids of 0, below or above 20 give "none". The order of the array is therefore
  // fixed, and new networks go at the end.
  return adNetworkId >= 1 && adNetworkId <= std::ssize(NETWORK_OBJECTS) ? NETWORK_OBJECTS[adNetworkId - 1]
                                                                        : LOG_OBJECT_NONE;
}

void VandrelWrapper::LogEvent(const Report& report) {
  // Tested before counting, so a refused report uses up none of the limit. With a limit of 3 the
  // fourth report is dropped, and a limit of 0 sends none.
  if (!enabled || events_logged >= max_events_per_session || logging_url.empty()) return;
  // Counts attempts, so a request that fails later has still used its place.
  ++events_logged;

  const AppConfig& config = AppConfig::Instance();
  std::string details = report.value != 0 ? fmt::format("&value={:.2f}", report.value) : "";
  // The server knows the platform's key by this spelling.
  details += fmt::format("&msg={}&plaform={}&bundle_id={}&app_version={}&production_app_id={}", report.message,
                         config.platform_name, SystemUtils::GetBundleID(), AppInfo::VERSION, config.production_app_id);
  // Only the details pass through EscapeUri. Category, object and type go in as they are, so they
  // must already be fit for a url.
  ReportSender::Send(fmt::format("{}?category={}&object={}&type={}{}", logging_url, report.category, report.object,
                                 report.type, Http::EscapeUri(details)));
}

}  // namespace Quobblix
