/*
 * Runs the ads of the whole game as one state machine, driven by Update in each frame. It waits
 * for the privacy answers if asked to, then for the configuration, and then alternates between
 * loading ads and showing one. ShowAd offers the place's ads to their networks in ranked order
 * until one accepts, and FinishShow passes the result to the listener and the caller. Two timers
 * keep forced ads apart. WaitForPrivacySettings must come before Init, which otherwise goes
 * straight to the configuration.
 */
#include "game/ads/core/AdServices.h"

#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "game/analytics/VandrelWrapper.h"
#include "game/bridges/SystemUtils.h"
#include "game/bridges/TimeUtils.h"
#include "game/config/AppConfig.h"

namespace Quobblix {
namespace {

using SystemUtils::BoolText;

// In seconds, counted in Update's steps.
constexpr float LONGEST_SHOW = 60;

// Types other than the rewarded and interrupting ones, such as banners and panels, have no switch
// here. The configuration must be loaded, since value() throws without it.
bool IsTypeEnabled(std::string_view type) {
  const AppConfigSettings& settings = AppConfig::Instance().settings.value();
  if (type == AdData::TYPE_VIDEO) return settings.rewarded_ads_enabled;
  const bool interrupts =
      type == AdData::TYPE_INTERSTITIAL || type == AdData::TYPE_INTERSTITIAL_VIDEO || type == AdData::TYPE_STATIC;
  return !interrupts || settings.interstitial_ads_enabled;
}

}  // namespace

void AdServices::Init() {
  AdServices& self = Instance();
  self.privacy.ReadPrivacySettings();
  // Leaves the waiting state alone, so that the networks do not start before the answers are in.
  if (self.state != STATE_WAITING_FOR_PRIVACY_SETTINGS) self.state = STATE_LOADING_CONFIG;
}

void AdServices::WaitForPrivacySettings(bool lock_privacy_init) {
  AdServices& self = Instance();
  // Refused once the configuration has been read, even if that left the ads disabled.
  if (self.ad_services_initialized || self.state != STATE_DISABLED) {
    return Log::Warning("AdServices.WaitForPrivacySettings: Failed to initialize.");
  }
  // A second gate: if locked, UnlockPrivacyInit must be called as well as
  // PrivacySettingsCollected.
  self.privacy.is_privacy_init_locked = lock_privacy_init;
  self.privacy.allow_to_change_privacy_settings = true;
  self.state = STATE_WAITING_FOR_PRIVACY_SETTINGS;
  Log::Info("AdServices.WaitForPrivacySettings: Initialized successfully!");
}

void AdServices::Update() {
  AdServices& self = Instance();
  const float step = TimeUtils::capped_unscaled_delta_time();
  self.forced_ads_timeout -= step;
  self.forced_location_branch_end_timeout -= step;
  self.HandleAudio();
  if (self.state != STATE_DISABLED && self.state != STATE_LOADING_CONFIG) {
    // Comes before the switch below, so a show that a service ends here is finished in the same
    // frame.
    for (const auto& service : self.catalog.ad_services) service->Update();
  }
  self.RunWatchdog(step);

  switch (self.state) {
    // Hands back a callback still held when the ads were disabled; without one it does nothing.
    case STATE_DISABLED: self.CallBack(); break;
    case STATE_WAITING_FOR_PRIVACY_SETTINGS:
      // Once both gates are open, the configuration is tried in this same frame.
      if (!self.privacy.is_privacy_settings_collected || self.privacy.is_privacy_init_locked) break;
      [[fallthrough]];
    case STATE_LOADING_CONFIG:
      if (AppConfig::IsLoaded()) self.ReadAppConfig();
      break;
    case STATE_ENABLED: self.LoadAds(step); break;
    case STATE_SHOWING_AD:
      if (!self.IsAdOnScreen()) self.FinishShow();
      break;
  }
}

void AdServices::ReadAppConfig() {
  const AppConfigSettings& settings = AppConfig::Instance().settings.value();
  ad_services_initialized = true;
  // Must come before the catalog starts the networks, which are given the restricted age answer.
  privacy.Restrict();
  Log::Info("Initializing AdServices with age over {}, age {}, data {}", BoolText(privacy.overLimit), privacy.age,
            BoolText(privacy.consent));
  if (!settings.ads_enabled) {
    state = STATE_DISABLED;
    return;
  }

  catalog.ReadAppConfig(privacy.overLimit);
  // The first forced ad waits for this delay; after a show, next_ad_delay applies.
  forced_ads_timeout = settings.first_ad_delay;
  next_ad_delay = settings.next_ad_delay;
  // Sets both the running timer and the length it restarts with, so the first ad at a branch end
  // has to wait too.
  forced_location_branch_end_timeout = forced_location_delay = settings.forced_video_ad_interval;
  if (catalog.unique_ads.empty()) state = STATE_DISABLED;
  if (state == STATE_DISABLED) return;
  Log::Debug("AdServices.ReadAppConfig 3");
  state = STATE_ENABLED;
}

// One timer serves as wait and as deadline. An ad that gets no answer within 10 seconds fails,
// waits 3 seconds, is asked for again, and waits 6 after the next failure. At its attempt limit it
// is no longer asked for.
void AdServices::LoadAds(double step) {
  for (const auto& ad : catalog.unique_ads) {
    ad->preload_timeout -= step;
    if (ad->preload_timeout > 0) continue;
    // Caught for each ad, so that one failing network does not keep the others from loading.
    try {
      if (ad->state == AdData::STATE_LOADING) {
        ad->SetFailedToLoad();
      } else if (ad->CanLoadAd()) {
        ad->ad_service->LoadAd(*ad, ad_load_preferences);
      }
    } catch (const std::exception& error) {
      // Without the back-off it would be asked, and fail, in every frame.
      if (ad->state != AdData::STATE_LOADED) ad->SetFailedToLoad();
      VandrelWrapper::LogAdEvent(ad->ad_network_id, VandrelWrapper::LOG_TYPE_ADS_FAILED_LOAD, error.what());
      Log::Warning("Failed to load ad from ad service ID: {} with error: {}", ad->ad_service->Title(), error.what());
    }
  }
}

bool AdServices::CanShowAd(AdLocationKeyword location) {
  // Checked first: this state is reached only with the configuration read, which the later checks
  // need.
  if (Instance().state != STATE_ENABLED) return false;
  if (AdLocation::IsLocationForced(location) && !CanShowForcedAd(location)) return false;
  const bool isPaidEdition = AppConfig::Instance().bundle_id_postfix == AppConfig::BUNDLE_ID_POSTFIX_FULL;
  if (isPaidEdition && !AdLocation::IsLocationSoft(location)) return false;
  // One ready ad of an enabled type is enough.
  return std::ranges::any_of(Instance().catalog.ReadyLocations(location),
                             [](Ref<AdLocation> ready) { return IsTypeEnabled(ready->ad->type); });
}

// A timer at exactly 0 still blocks. With the general timer at -1 and the branch-end timer at 30,
// KEYWORD_START passes and KEYWORD_BRANCH_END does not. A place that is not forced gives false.
bool AdServices::CanShowForcedAd(AdLocationKeyword location) {
  const AdServices& self = Instance();
  return AdLocation::IsLocationForced(location) && self.forced_ads_timeout < 0 &&
         (location != AdLocation::KEYWORD_BRANCH_END || self.forced_location_branch_end_timeout < 0);
}

// On false the callback is dropped without being called, so the caller must carry on by itself.
bool AdServices::ShowAd(AdLocationKeyword location, OnAdFinished callback) {
  if (!CanShowAd(location)) return false;
  AdServices& self = Instance();
  for (const Ref<AdLocation> candidate : self.catalog.SelectLocations(location)) {
    // A refusal or an exception moves on to the next candidate; nothing of the show's state has
    // been set yet.
    if (!self.TryShow(*candidate)) continue;
    self.state = STATE_SHOWING_AD;
    self.active_service = candidate->ad->ad_service;
    self.onAdFinishedCallback = std::move(callback);
    self.start_show_ad = DateTime::UtcNow();
    self.adShowingStateTimer = LONGEST_SHOW;
    // Restarts at the start of the show, while the general timer restarts at its end, in
    // FinishShow.
    if (location == AdLocation::KEYWORD_BRANCH_END) ResetForcedLocationBranchEndTimeout();
    Log::Info("AdServices.ShowAd, service: {}, no_comp: {}, data: {}", self.active_service->service_id,
              BoolText(self.privacy.overLimit), BoolText(self.privacy.consent));
    return true;
  }
  return false;
}

bool AdServices::TryShow(AdLocation& location) {
  AdData& ad = *location.ad;
  // Must come before the show, because AdService::ShowAd copies the location from the ad.
  ad.UpdateAdLocation(location);
  try {
    return ad.ad_service->ShowAd(ad);
  } catch (const std::exception& error) {
    VandrelWrapper::LogAdEvent(ad.ad_network_id, VandrelWrapper::LOG_TYPE_ADS_FAILED_SHOW, error.what());
    Log::Warning("Failed to show ad from ad service ID: {} with error: {}", ad.ad_service->Title(), error.what());
    return false;
  }
}

// Gives the game back after LONGEST_SHOW even if the network still holds its ad open.
void AdServices::RunWatchdog(float step) {
  if (state != STATE_SHOWING_AD) return;
  adShowingStateTimer -= step;
  if (adShowingStateTimer <= 0) state = STATE_ENABLED;
}

void AdServices::FinishShow() {
  // Copied before the listener and the callback run, since CallBack passes this value on.
  ad_completed = active_service->ad_completed;
  if (CompletedAdListener) {
    const Ref<AdData> shown = active_service->AdShowing();
    CompletedAdListener(active_service->Title(), shown ? shown->type : "", ad_completed);
  }
  // Done after a show at any place, so a forced ad also keeps its distance from one that the
  // player asked for.
  ResetForcedAdTimeout();
  VandrelWrapper::LogAdEvent(active_service->service_id, VandrelWrapper::LOG_TYPE_AD_SHOWN,
                             fmt::format("completed {}", BoolText(ad_completed)),
                             (DateTime::UtcNow() - start_show_ad).TotalSeconds());
  // The state is still STATE_SHOWING_AD here, so a ShowAd from within the callback is refused. If
  // it were accepted, the next two lines would wipe out the new show.
  CallBack();
  active_service = nullptr;
  state = STATE_ENABLED;
}

void AdServices::CallBack() {
  // The member is emptied before the call, so the same callback cannot run twice.
  if (const OnAdFinished callback = std::exchange(onAdFinishedCallback, nullptr)) callback(ad_completed);
}

// Once the watchdog has given the game back, so must its sound come back.
void AdServices::HandleAudio() const { AudioListener::SetVolume(state == STATE_SHOWING_AD && IsAdOnScreen() ? 0 : 1); }

void AdServices::OnApllicationPause(bool paused) {
  const AdServices& self = Instance();
  for (const auto& service : self.catalog.ad_services) service->OnAppPause(paused);
  if (paused && self.IsAdOnScreen())
    VandrelWrapper::LogAdEvent(self.active_service->service_id, VandrelWrapper::LOG_TYPE_AD_QUIT, "none");
}

// Says whether rewarded ads are offered at all, not whether one is ready. Until the configuration
// is loaded the answer is yes, unless the ads are disabled.
bool AdServices::RewardedAdsEnabled() {
  const auto& settings = AppConfig::Instance().settings;
  return Instance().state != STATE_DISABLED && (!settings || settings->rewarded_ads_enabled);
}

// Goes to all the services; those without panels inherit an empty method.
void AdServices::HidePanelAd(bool show_animation) {
  for (const auto& service : Instance().catalog.ad_services) service->HidePanelAd(show_animation);
}

void AdServices::HideBannerAd() {
  for (const auto& service : Instance().catalog.ad_services) service->HideBannerAd();
}

void AdServices::ResetForcedAdTimeout() {
  AdServices& self = Instance();
  // Does not shorten a longer wait: with 90 seconds left and a delay of 60 it stays 90, while -5
  // becomes 60.
  self.forced_ads_timeout = std::max<double>(self.forced_ads_timeout, self.next_ad_delay);
}

void AdServices::ResetForcedLocationBranchEndTimeout() {
  AdServices& self = Instance();
  self.forced_location_branch_end_timeout =
      std::max<double>(self.forced_location_branch_end_timeout, self.forced_location_delay);
}

// Covers these two places only.
std::string AdServices::GetAdsLog() {
  const AdCatalog& catalog = Instance().catalog;
  return catalog.GetAdsLogForLocation(AdLocation::KEYWORD_BETWEEN_SCENES) +
         catalog.GetAdsLogForLocation(AdLocation::KEYWORD_MOVIE_THEATER);
}

}  // namespace Quobblix
