/*
 * Carries what the ad networks have in common: the record of the current show, the lookup of ads
 * by key and type, and the reporting of events. A show begins in ShowAd and ends in AdCompleted,
 * called by the network or by the timeout in Update. AdServices then reads ad_completed from here.
 */
#include "game/ads/core/AdService.h"

#include "game/ads/core/AdServices.h"
#include "game/analytics/StatsTracker.h"
#include "game/analytics/VandrelWrapper.h"
#include "game/analytics/wrappers/AnalyticsHelper.h"
#include "game/bridges/TimeUtils.h"
#include "game/config/AppConfig.h"

namespace Quobblix {
namespace {

// Counts a show of a full-screen ad, and gives the run's total; 0 for any other type.
int UpdateSessionAdStats(std::string_view adType) {
  AdServices& core = AdServices::Instance();
  if (adType == AdData::TYPE_INTERSTITIAL) {
    ++core.interstitials_shown;
  } else if (adType == AdData::TYPE_INTERSTITIAL_VIDEO) {
    ++core.interstitial_videos_shown;
  } else if (adType == AdData::TYPE_VIDEO) {
    ++core.rewarded_videos_shown;
  } else {
    // Banners, panels and the like do not raise the total either.
    return 0;
  }
  return ++core.total_shown;
}

}  // namespace

REGISTER(AdService)

void AdService::SetData(const AppConfigAdNetwork& network) {
  title = network.title;
  // Must be in place before AdData::SetAdService, which copies the attempt limit from here.
  settings = network.settings.value_or(AppConfigAdNetworkSettings());
}

bool AdService::ShowAd(AdData& ad) {
  ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
  ad_showing = ad;
  ad_show_start = DateTime::UtcNow();
  // The ad may serve several locations, so the caller must have set the right one with
  // UpdateAdLocation first.
  location_showing = ad.ad_location;
  return true;
}

// The countdown moves only when frames run, so a network that halts the game during its ad does
// not use it up.
void AdService::Update() {
  if (state != STATE_SHOWING_AD) return;
  ad_failed_timeout -= TimeUtils::capped_unscaled_delta_time();
  if (ad_failed_timeout > 0) return;
  VandrelWrapper::LogAdEvent(service_id, VandrelWrapper::LOG_TYPE_ADS_REMOVED_SHOW_LOCK, "");
  AdCompleted(true);
}

// Filters a copy, so the service's own list stays whole. Only key is compared, not key_no_comp, so
// reports must use key.
std::vector<Ref<AdData>> AdService::FindAds(const AdKey& key, std::string_view type) const {
  std::vector<Ref<AdData>> found = ads;
  std::erase_if(found, [&](Ref<AdData> ad) { return ad->type != type || (key && ad->key != *key); });
  return found;
}

void AdService::SetAdLoaded(const AdKey& key, std::string_view type) {
  for (const Ref<AdData> ad : FindAds(key, type)) ad->SetLoaded();
}

void AdService::SetAdEmpty(const AdKey& key, std::string_view type) {
  for (const Ref<AdData> ad : FindAds(key, type)) ad->SetEmpty();
}

std::optional<AdData::State> AdService::GetAdState(const AdKey& key, std::string_view type) const {
  const std::vector<Ref<AdData>> found = FindAds(key, type);
  // With several matches the first one speaks for all.
  return found.empty() ? std::nullopt : std::optional(found.front()->state);
}

void AdService::AdCompleted(bool completed) {
  const double seconds = (DateTime::UtcNow() - ad_show_start).TotalSeconds();
  state = STATE_ENABLED;
  // With an ad_reward_time of 20, an ad closed after 25 seconds counts even if the network reports
  // false; one closed at exactly 20 does not.
  ad_completed = completed || seconds > AppConfig::Instance().settings.value().ad_reward_time;
}

void AdService::TrackEvent(std::string_view event_type, Ref<AdLocation> location, const std::string& ad_type,
                           const std::optional<ImpressionData>& impression_data) {
  const AppConfigSettings& config = AppConfig::Instance().settings.value();
  if (event_type.empty() || ad_type.empty() || title.empty()) return;
  if (event_type == EVENT_REQUEST && !config.ad_requests_tracker_enabled) return;

  std::string url =
      fmt::format("{}?action={}&ad_network={}&ad_type={}", config.ad_tracker_link, event_type, title, ad_type);
  // This call also counts the show, so it must run once per show. After one interstitial and one
  // rewarded video, the next interstitial sends 3; a banner sends 0.
  if (event_type == EVENT_SHOW) url += fmt::format("&ad_count={}", UpdateSessionAdStats(ad_type));
  if (location) {
    url += fmt::format("&ad_id={}&ad_key={}&ad_location={}&ad_campaign_id={}", location->ad_id, location->ad->key,
                       location->keyword, location->campaign_id);
  }
  AnalyticsHelper::TrackAdImpressions(title, event_type, ad_type, impression_data);
  StatsTracker::CallUrl(url);
}

}  // namespace Quobblix
