#pragma once

#include "engine/platform/clock/DateTime.h"
#include "engine/reflect/TypeInfo.h"
#include "game/ads/core/AdData.h"
#include "game/ads/core/AdNetworkIds.h"
#include "game/ads/core/AdPreferences.h"
#include "game/analytics/wrappers/AdImpression.h"
#include "game/config/AppConfigData.h"

namespace Quobblix {

// One ad network. The core finds a subclass by its registered name, "KidozWrapper" for the network Kidoz (see
// AdCatalog), so adding a network takes only the class, its DESIGNER_FIELDS line and its REGISTER.
class AdService : public Reflected {
 public:
  enum State { STATE_DISABLED, STATE_ENABLED, STATE_SHOWING_AD };

  static constexpr std::string_view EVENT_INITIALIZED = "initialized";
  static constexpr std::string_view EVENT_REQUEST = "request";
  static constexpr std::string_view EVENT_LOADED = "load";
  static constexpr std::string_view EVENT_SHOW = "show";
  static constexpr std::string_view EVENT_CLICK = "click";
  static constexpr std::string_view EVENT_FINISHED = "finished";

  virtual void SetData(const AppConfigAdNetwork& network);
  virtual void LogSDKVersions() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual std::vector<std::string> GetVersions() const { return {}; }
  // Sets STATE_ENABLED once the client is ready.
  virtual void Init() {}
  // Comes again and again; ignore an ad that is not empty.
  virtual bool LoadAd(AdData&, const std::optional<AdPreferences>&) { return true; }
  virtual void HidePanelAd(bool /*show_animation*/) {}
  virtual void HideBannerAd() {}
  // An override calls this first, and sets STATE_SHOWING_AD if the network accepts the show.
  virtual bool ShowAd(AdData& ad);
  // Ends, as completed, a show that the network leaves open while the game's frames run on.
  virtual void Update();

  const std::string& Title() const { return title; }
  // The ad of the current or the last show.
  Ref<AdData> AdShowing() const { return ad_showing; }
  // Where a show that the testers' console started counts as shown.
  void SetShowingLocation(Ref<AdLocation> location) { location_showing = location; }
  const AppConfigAdNetworkSettings& Settings() const { return settings; }

  const int service_id;
  State state = STATE_DISABLED;
  bool ad_completed = false;
  std::vector<Ref<AdData>> ads;

 protected:
  // None stands for any key.
  using AdKey = std::optional<std::string>;

  explicit AdService(AdNetworkId id) : service_id(id) {}

  bool test_mode() const { return settings.test_mode > 0; }
  bool CanShowAd() const { return state == STATE_ENABLED; }
  void SetAdLoaded(const AdKey& key, std::string_view type);
  void SetAdEmpty(const AdKey& key, std::string_view type);
  void SetAdFailedToLoad(const AdKey& key, std::string_view type) { SetAdEmpty(key, type); }
  // None when there is no such ad.
  std::optional<AdData::State> GetAdState(const AdKey& key, std::string_view type) const;

  void AdStarted() { ad_started = true; }
  // Ends the show. One that lasted long enough counts as completed whatever the network says.
  void AdCompleted(bool completed);
  // Tells the analytics and the ad tracker. The location may be empty.
  void TrackEvent(std::string_view event_type, Ref<AdLocation> location, const std::string& ad_type,
                  const std::optional<ImpressionData>& impression_data = {});

  // Of the current or the last show.
  Ref<AdLocation> location_showing;
  Ref<AdData> ad_showing;
  bool ad_started = false;

 private:
  static constexpr float AD_FAILED_TIMEOUT_ANDROID = 5;

  std::vector<Ref<AdData>> FindAds(const AdKey& key, std::string_view type) const;

  std::string title;
  AppConfigAdNetworkSettings settings;
  float ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
  DateTime ad_show_start;
  DESIGNER_FIELDS(AdService, Reflected)
};

}  // namespace Quobblix
