/*
 * Builds hits from page views and events and sends them over HTTP. Init opens a waiting phase in
 * which SendData queues hits; once the configuration has loaded, Update takes the lasting state
 * from DecideState and sends or drops the queue. From then on enabled installs send at once
 * through CallURL. A hit tracked before Init is only logged, not queued.
 */
#include "game/analytics/GoogleAnalytics.h"

#include "engine/base/Log.h"
#include "engine/base/maths/Math.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Device.h"
#include "engine/platform/network/Http.h"
#include "game/analytics/ABTesting.h"
#include "game/analytics/InstallSample.h"
#include "game/bridges/SystemUtils.h"
#include "game/bridges/TimeUtils.h"
#include "game/config/AppConfig.h"
#include "game/config/GameSettings.h"
#include "game/storage/SavedData.h"

namespace Quobblix {
namespace {

constexpr const char* URL_BASE = "/collect?v=1&ds=app&tid=";
constexpr const char* GA_TRACK_AMOUNT = "google_analytics_track_amount";
constexpr const char* GA_TRACK_ENABLED = "google_analytics_tracking_enabled";
constexpr std::string_view EXCLUDED_COUNTRIES[] = {"AT", "IT", "FR"};

std::string Resolution() {
  return fmt::format("{}x{}", Device::Instance().screenWidth, Device::Instance().screenHeight);
}

std::string GenerateUserAgent() { return fmt::format("Quobblix/1 (Android; {})", Device::Instance().model); }

void Collect(const std::string& trackingId, const std::string& hit) {
  const std::string& server = GameSettings::Current().analyticsServer;
  // An empty server setting stops all sending, while the states and the queue go on as usual.
  if (!server.empty()) Http::Instance().Send(server + URL_BASE + trackingId + hit);
}

}  // namespace

void GoogleAnalytics::Init() {
  const InstallSample sample = InstallSample::LoadOrDraw(GA_TRACK_AMOUNT);
  if (sample.isNew) {
    // Written together with the first draw, because DecideState takes a 0 here as being out for
    // good.
    SavedData::SetInt(GA_TRACK_ENABLED, 1);
    Log::Info("Initializing google analytics with track amount {}", sample.value);
  }
  GoogleAnalytics& self = Instance();
  self.device_track_amount = sample.value;
  self.state = STATE_INITIALIZING;
  self.time_from_last_call = 0;
}

void GoogleAnalytics::Update() {
  GoogleAnalytics& self = Instance();
  const double step = TimeUtils::capped_unscaled_delta_time();
  self.time_from_last_call += step;
  if (self.state != STATE_INITIALIZING) return;
  // Kept in milliseconds for the protocol's queue time, qt: a hit that waited 2.5 seconds is sent
  // with qt=2500.
  for (URLStackItem& item : self.url_stack) item.time += step * 1000;
  if (!AppConfig::IsLoaded()) return;

  // DecideState also fills ga_id, which CallURL needs, so it must run before the queued hits go
  // out.
  self.state = self.DecideState();
  // The queue is emptied whatever the decision, so an install that takes no part does not hold on
  // to its hits.
  const std::vector<URLStackItem> queued = std::exchange(self.url_stack, {});
  if (self.state != STATE_ENABLED) return;
  for (const URLStackItem& item : queued) self.CallURL(fmt::format("{}&qt={}", item.url, Math::ToInt(item.time)));
}

GoogleAnalytics::State GoogleAnalytics::DecideState() {
  const AppConfig& config = AppConfig::Instance();
  // Comes before everything else, so installs in these countries do not send the global session
  // either.
  if (std::ranges::count(EXCLUDED_COUNTRIES, config.info->country) > 0) return STATE_SKIPPED;
  // Placed ahead of the sampling checks, so that a first run can be counted under the global id
  // even if the install is then left out.
  if (SavedData::CurrentSession().first_run) TrackGlobalSession();
  if (SavedData::GetInt(GA_TRACK_ENABLED) == 0) return STATE_SKIPPED;
  // With a share of 0.1, a draw of 0.07 stays in and 0.4 is out. The saved 0 makes leaving
  // permanent: a larger share later does not bring the install back.
  if (device_track_amount > config.settings->ga_track_amount) {
    SavedData::SetInt(GA_TRACK_ENABLED, 0);
    return STATE_SKIPPED;
  }
  Log::Info("Google analytics enabled");
  ga_id = config.settings->ga_id;
  return ga_id.empty() ? STATE_DISABLED : STATE_ENABLED;
}

void GoogleAnalytics::TrackPageview(const std::string& page) {
  Instance().SendData("screenview", fmt::format("cd={}&an=app&av={}", page, AppInfo::VERSION));
}

void GoogleAnalytics::TrackEvent(const std::string& category, const std::optional<std::string>& action,
                                 const std::optional<std::string>& label, int value) {
  std::string params = "ec=" + category;
  if (action) params += "&ea=" + *action;
  if (label) params += "&el=" + *label;
  if (value != NO_VALUE) params += "&ev=" + std::to_string(value);
  Instance().SendData("event", params);
}

void GoogleAnalytics::SendData(std::string_view type, const std::string& params) {
  Log::Debug("Analytics {}: {}", type, params);
  if (state != STATE_INITIALIZING && state != STATE_ENABLED) return;
  // The tracking id is not part of the hit, since ga_id is still unknown while hits are queued;
  // Collect puts it in front.
  std::string hit = fmt::format("&t={}&cid={}&{}&ua={}&sr={}&vp={}", type, SavedData::CurrentSession().player_id,
                                params, GenerateUserAgent(), Resolution(), Resolution());
  if (state == STATE_ENABLED) {
    CallURL(hit);
  } else {
    url_stack.push_back({std::move(hit)});
  }
}

void GoogleAnalytics::CallURL(const std::string& hit) {
  const ABTesting& test = ABTesting::Instance();
  // Looked up when sending, not when queueing, so a queued hit carries a test that was assigned
  // while it waited.
  const bool inTest = test.state == ABTesting::STATE_ENABLED;
  Collect(ga_id, inTest ? fmt::format("{}&xid={}&xvar={}", hit, test.test_id, test.variant_id) : hit);
  time_from_last_call = 0;
}

void GoogleAnalytics::TrackGlobalSession() {
  const std::string& trackingId = AppConfig::Instance().settings->global_ga_id;
  if (trackingId.empty()) return;
  // Calls Collect directly with its own id, which bypasses the queue and the A/B test fields and
  // leaves time_from_last_call alone.
  Collect(trackingId, fmt::format("&ds=app&t=event&cid={}&ec=App&ea=Version&el=Stagix_{}&an={}&sr={}",
                                  SavedData::CurrentSession().player_id, AppConfig::PACKAGE_VERSION,
                                  SystemUtils::GetBundleID(), Resolution()));
}

}  // namespace Quobblix
