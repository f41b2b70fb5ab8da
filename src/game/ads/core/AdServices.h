#pragma once

#include <functional>

#include "engine/base/Singleton.h"
#include "game/ads/core/AdCatalog.h"
#include "game/ads/core/AdPrivacy.h"

namespace Quobblix {

// Stands between the game and the ad networks: keeps their ads loaded, paces the forced ones, and picks one to show.
// Without a configured network it stays disabled and refuses everything.
class AdServices : public Singleton<AdServices> {
 public:
  enum State {
    STATE_DISABLED,
    STATE_LOADING_CONFIG,
    STATE_WAITING_FOR_PRIVACY_SETTINGS,
    STATE_ENABLED,
    STATE_SHOWING_AD
  };
  using OnAdFinished = std::function<void(bool completed)>;

  static void Init();
  static void Update();
  static void OnApllicationPause(bool paused);

  static bool CanShowAd(AdLocationKeyword location);
  // True when an ad is showing; the callback then comes once, at its end, unless the network never reports one.
  // It has no owner, so let it hold a Ref.
  static bool ShowAd(AdLocationKeyword location, OnAdFinished callback = nullptr);
  static bool CanShowForcedAd(AdLocationKeyword location);
  static bool RewardedAdsEnabled();
  static void HidePanelAd(bool show_animation);
  static void HideBannerAd();

  static void ResetForcedAdTimeout();
  static void ResetForcedLocationBranchEndTimeout();
  static void SetAdLoadPreferences(AdPreferences preferences) { Instance().ad_load_preferences = preferences; }
  static std::string GetAdsLog();

  // Call before Init to hold the networks back until the privacy questions are answered and, if asked, unlocked.
  static void WaitForPrivacySettings(bool lock_privacy_init);
  static AdPrivacy& Privacy() { return Instance().privacy; }
  // One record for each loadable ad, as the testers' console lists them.
  const std::vector<std::shared_ptr<AdData>>& UniqueAds() const { return catalog.unique_ads; }
  double ForcedAdsTimeout() const { return forced_ads_timeout; }
  double ForcedBranchEndTimeout() const { return forced_location_branch_end_timeout; }
  // A show that the testers' console started.
  void SetActiveService(Ref<AdService> service) { active_service = service; }
  // Told of each ad that ended: the network's title, the ad's type, and whether it paid. The testers' console listens.
  static inline std::function<void(const std::string&, const std::string&, bool)> CompletedAdListener;

  State state = STATE_DISABLED;
  // Shows in this run.
  int interstitials_shown = 0;
  int interstitial_videos_shown = 0;
  int rewarded_videos_shown = 0;
  int total_shown = 0;

 private:
  void ReadAppConfig();
  void LoadAds(double step);
  bool TryShow(AdLocation& location);
  void RunWatchdog(float step);
  void FinishShow();
  void CallBack();
  bool IsAdOnScreen() const { return active_service && active_service->state == AdService::STATE_SHOWING_AD; }
  void HandleAudio() const;

  AdCatalog catalog;
  AdPrivacy privacy;
  std::optional<AdPreferences> ad_load_preferences;
  bool ad_services_initialized = false;

  // Seconds. A forced ad may show once the first is below zero; at "forced" itself, once both are.
  double forced_ads_timeout = 0;
  double forced_location_branch_end_timeout = 0;
  // What a show sets them back to.
  int next_ad_delay = 90;
  int forced_location_delay = 600;

  Ref<AdService> active_service;
  OnAdFinished onAdFinishedCallback;
  DateTime start_show_ad;
  float adShowingStateTimer = 0;
  bool ad_completed = false;
};

}  // namespace Quobblix

using Quobblix::AdServices;
