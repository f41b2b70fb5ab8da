/*
 * Moves an ad between empty, loading and loaded, and sets the timer that paces its requests.
 * AdServices::LoadAds counts that timer down, and the networks report back through the setters.
 * The failures are counted in attempt, which decides both the next wait and whether CanLoadAd
 * still agrees.
 */
#include "game/ads/core/AdData.h"

#include "engine/base/routines/Time.h"
#include "game/ads/core/AdService.h"
#include "game/analytics/VandrelWrapper.h"

namespace Quobblix {
namespace {

constexpr int DEFAULT_TIMEOUT_LENGHT = 3;
constexpr double LOAD_TIMEOUT = 10;

}  // namespace

AdData::AdData(const AppConfigAd& config)
    : ad_network_id(config.ad_network_id), key(config.key), key_no_comp(config.key_no_comp), type(config.type) {}

int AdData::GetTimeoutLenght(int iteration) {
  if (iteration <= 0) return 0;
  // Iteration 4 gives 3 * 8 = 24. From iteration 31 on the result exceeds the largest int, so it
  // is capped before the cast, which would otherwise be undefined.
  const double seconds = std::ldexp(DEFAULT_TIMEOUT_LENGHT, iteration - 1);
  return static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max()));
}

void AdData::SetAdService(AdService& service) {
  ad_service = service;
  SetMaxAttempts();
}

// Reads the service's settings, so ad_service must be set first. A type not listed here keeps -1.
void AdData::SetMaxAttempts() {
  const AppConfigAdNetworkSettings& limits = ad_service->Settings();
  if (type == TYPE_INTERSTITIAL) max_attempts = limits.max_interstitial_attempts;
  if (type == TYPE_INTERSTITIAL_VIDEO) max_attempts = limits.max_interstitial_video_attempts;
  if (type == TYPE_VIDEO) max_attempts = limits.max_rewarded_video_attempts;
  if (type == TYPE_PANEL) max_attempts = limits.max_panel_attempts;
  if (type == TYPE_BANNER) max_attempts = limits.max_banner_attempts;
}

void AdData::SetStartedLoading() {
  start_load_time = Time::UnscaledNow();
  state = STATE_LOADING;
  preload_timeout = LOAD_TIMEOUT;
}

void AdData::SetLoaded() {
  VandrelWrapper::LogAdEvent(ad_network_id, VandrelWrapper::LOG_TYPE_AD_LOADED, type,
                             Time::UnscaledNow() - start_load_time);
  state = STATE_LOADED;
  // SetEmpty raises this to 0 after the show, which means no wait; a failure after that makes it
  // 1, and the wait 3 seconds.
  attempt = -1;
}

void AdData::SetEmpty() {
  state = STATE_EMPTY;
  preload_timeout = GetTimeoutLenght(++attempt);
}

}  // namespace Quobblix
