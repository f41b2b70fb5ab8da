#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/SingleInstance.h"
#include "game/ads/quobads/QuobAdsAndroid.h"

namespace Quobblix::Ads {

// One report of the house-ad library, with the text that came with it.
struct QuobAdsEvent {
  enum class eventId {
    INTERSTITIAL_LOADED,
    INTERSTITIAL_OPENED,
    INTERSTITIAL_CLICKED,
    INTERSTITIAL_CLOSED,
    INTERSTITIAL_NOFILL,
    INTERSTITIAL_ERROR,
    INTERSTITIAL_VIDEO_LOADED,
    INTERSTITIAL_VIDEO_OPENED,
    INTERSTITIAL_VIDEO_CLOSED,
    INTERSTITIAL_VIDEO_COMPLETED,
    INTERSTITIAL_VIDEO_CLICKED,
    INTERSTITIAL_VIDEO_NOFILL,
    INTERSTITIAL_VIDEO_ERROR,
    REWARDED_VIDEO_LOADED,
    REWARDED_VIDEO_OPENED,
    REWARDED_VIDEO_CLOSED,
    REWARDED_VIDEO_COMPLETED,
    REWARDED_VIDEO_CLICKED,
    REWARDED_VIDEO_NOFILL,
    REWARDED_VIDEO_ERROR,
    PLAYABLE_LOADED,
    PLAYABLE_OPENED,
    PLAYABLE_CLOSED,
    PLAYABLE_COMPLETED,
    PLAYABLE_CLICKED,
    PLAYABLE_NOFILL,
    PLAYABLE_ERROR,
    PANEL_LOADED,
    PANEL_SHOW,
    PANEL_CLICK,
    PANEL_NOFILL,
    PANEL_ERROR,
    PODUCTION_APP_ID_REQUEST,
    CONVERSION_MODEL_UPDATE,
  };

  QuobAdsEvent(eventId id, std::string data) : id(id), data(std::move(data)) {}

  eventId id;
  std::string data;
};

namespace Utils {

// The object that carries the facade, to which the library sends its messages.
inline constexpr const char* QUOB_ADS_OBJECT_NAME = "Quobblix";
inline constexpr const char* METHOD_NAME_PRODUCTION_APP_ID_REQUEST = "RequestProductionAppId";
inline constexpr const char* METHOD_NAME_CONVERSION_MODEL_UPDATE = "OnConversionModelUpdateCallback";
inline constexpr const char* ANDROID_NATIVE_BRIDGE_CLASS = QuobAdsAndroid::ANDROID_NATIVE_BRIDGE_CLASS;

// The library's message name for each event, in the order of QuobAdsEvent::eventId.
inline constexpr std::array<const char*, 34> METHOD_NAMES = {"OnInterstitialLoadedCallback",
                                                             "OnInterstitialOpenedCallback",
                                                             "OnInterstitialClickedCallback",
                                                             "OnInterstitialClosedCallback",
                                                             "OnInterstitialNoFillCallback",
                                                             "OnInterstitialErrorCallback",
                                                             "OnInterstitialVideoLoadedCallback",
                                                             "OnInterstitialVideoOpenedCallback",
                                                             "OnInterstitialVideoClosedCallback",
                                                             "OnInterstitialVideoCompletedCallback",
                                                             "OnInterstitialVideoClickedCallback",
                                                             "OnInterstitialVideoNoFillCallback",
                                                             "OnInterstitialVideoErrorCallback",
                                                             "OnRewardedVideoLoadedCallback",
                                                             "OnRewardedVideoOpenedCallback",
                                                             "OnRewardedVideoClosedCallback",
                                                             "OnRewardedVideoCompletedCallback",
                                                             "OnRewardedVideoClickedCallback",
                                                             "OnRewardedVideoNoFillCallback",
                                                             "OnRewardedVideoErrorCallback",
                                                             "OnPlayableLoadedCallback",
                                                             "OnPlayableOpenedCallback",
                                                             "OnPlayableClosedCallback",
                                                             "OnPlayableCompletedCallback",
                                                             "OnPlayableClickedCallback",
                                                             "OnPlayableNoFillCallback",
                                                             "OnPlayableErrorCallback",
                                                             "OnPanelLoadedCallback",
                                                             "OnPanelShowCallback",
                                                             "OnPanelClickCallback",
                                                             "OnPanelNoFillCallback",
                                                             "OnPanelErrorCallback",
                                                             METHOD_NAME_PRODUCTION_APP_ID_REQUEST,
                                                             METHOD_NAME_CONVERSION_MODEL_UPDATE};

}  // namespace Utils

// The game's side of the house-ad library: starts it once, passes its settings on, loads and shows its five kinds of
// ad, and turns its messages into events. Loads and shows before the start are ignored; the filter and campaign
// operations wait for it. Lives on the services' object.
class QuobAds : public Component, public SingleInstance<QuobAds> {
 public:
  using Id = QuobAdsEvent::eventId;
  static constexpr size_t EVENT_COUNT = 34;

  void OnCreate() override;
  void OnDestroy() override;

  // Fails when the library cannot be reached; this build has no activity for it.
  void InitNativeBridge();
  void Init();

  void SetDebugMode(bool enabled) { quobAds().SetDebugMode(enabled); }
  void SetCacheIdleTimeout(int limit) { quobAds().SetCacheIdleTimeout(limit); }
  void SetCacheFailedTimeout(int limit) { quobAds().SetCacheFailedTimeout(limit); }
  void SetCacheHandleTimeout(int limit) { quobAds().SetCacheHandleTimeout(limit); }
  void SetConnectionSpeedLimit(int limit) { quobAds().SetConnectionSpeedLimit(limit); }
  void SetConnectionTimeout(int limit) { quobAds().SetConnectionTimeout(limit); }
  void SetSpeedTestPacketUrl(const std::string& url) { quobAds().SetSpeedTestPacketUrl(url); }
  void SetSpeedTestPacketSize(int size) { quobAds().SetSpeedTestPacketSize(size); }
  void SetVastUrl(const std::string& url) { quobAds().SetVastUrl(url); }
  void initSharedData(const std::string& suite) { quobAds().InitSharedData(suite); }
  void SetCacheStaticLimit(int limit) { quobAds().SetCacheStaticLimit(limit); }
  void SetCacheVideoLimit(int limit) { quobAds().SetCacheVideoLimit(limit); }
  void SetCachePanelLimit(int limit) { quobAds().SetCachePanelLimit(limit); }
  void SetAutoCacheStaticState(bool enabled) { quobAds().SetAutoCacheStaticState(enabled); }
  void SetAutoCacheVideoState(bool enabled) { quobAds().SetAutoCacheVideoState(enabled); }
  void SetAutoCachePanelState(bool enabled) { quobAds().SetAutoCachePanelState(enabled); }
  void InterstitialVideoDuration(int duration) { quobAds().InterstitialVideoDuration(duration); }
  void SetCloseableVideo(bool enabled) { quobAds().SetCloseableVideo(enabled); }
  void SetCampaignCappingState(bool enabled) { quobAds().SetCampaignCappingState(enabled); }
  void SetCreativeCappingState(bool enabled) { quobAds().SetCreativeCappingState(enabled); }
  void SetGameCappingState(bool enabled) { quobAds().SetGameCappingState(enabled); }
  void SetCampaignInRowCappingState(bool enabled) { quobAds().SetCampaignInRowCappingState(enabled); }
  void SetCreativeInRowCappingState(bool enabled) { quobAds().SetCreativeInRowCappingState(enabled); }
  void SetGameInRowCappingState(bool enabled) { quobAds().SetGameInRowCappingState(enabled); }
  void SetCampaignMaxLoadsCappingState(bool enabled) { quobAds().SetCampaignMaxLoadsCappingState(enabled); }
  void SetCreativeMaxLoadsCappingState(bool enabled) { quobAds().SetCreativeMaxLoadsCappingState(enabled); }
  void SetGameMaxLoadsCappingState(bool enabled) { quobAds().SetGameMaxLoadsCappingState(enabled); }
  void SetCampaignsCappedByAdType(bool enabled) { quobAds().SetCampaignsCappedByAdType(enabled); }
  void SetCreativeCappedByAdType(bool enabled) { quobAds().SetCreativeCappedByAdType(enabled); }
  void SetGamesCappedByAdType(bool enabled) { quobAds().SetGamesCappedByAdType(enabled); }
  void SetCampaignsInRowLimit(int limit) { quobAds().SetCampaignsInRowLimit(limit); }
  void SetCreativeInRowLimit(int limit) { quobAds().SetCreativeInRowLimit(limit); }
  void SetGameInRowLimit(int limit) { quobAds().SetGameInRowLimit(limit); }
  void SetCappingPerCampaign(int limit) { quobAds().SetCappingPerCampaign(limit); }
  void SetCappingPerCreative(int limit) { quobAds().SetCappingPerCreative(limit); }
  void SetCappingPerGame(int limit) { quobAds().SetCappingPerGame(limit); }
  void SetInstallTrackingUrl(const std::string& url) { quobAds().SetInstallTrackingUrl(url); }
  void SetSingularEnabled(bool enabled) { quobAds().SetSingularEnabled(enabled); }
  void TrackInstall() { quobAds().TrackInstall(); }
  void Print(const std::string& tag, const std::string& message) { quobAds().Print(tag, message); }

  void LoadInterstitial() { IfStarted(&QuobAdsAndroid::LoadInterstitial); }
  void ShowInterstitial() { IfStarted(&QuobAdsAndroid::ShowInterstitial); }
  void LoadInterstitialVideo() { IfStarted(&QuobAdsAndroid::LoadInterstitialVideo); }
  void ShowInterstitialVideo() { IfStarted(&QuobAdsAndroid::ShowInterstitialVideo); }
  void LoadRewardedVideo() { IfStarted(&QuobAdsAndroid::LoadRewardedVideo); }
  void ShowRewardedVideo() { IfStarted(&QuobAdsAndroid::ShowRewardedVideo); }
  void LoadPlayable() { IfStarted(&QuobAdsAndroid::LoadPlayable); }
  void ShowPlayable() { IfStarted(&QuobAdsAndroid::ShowPlayable); }
  void LoadPanel() { IfStarted(&QuobAdsAndroid::LoadPanel); }
  void ShowPanel(bool animated);
  void HidePanel(bool animated);

  static void SetPanelOffset(AdOffset offset) { panel_offset() = offset; }
  // Each waits for the start, then reaches the library; a failure ends it unheard.
  static void AddFilter(const std::string& filter);
  static void RemoveFilter(const std::string& filter);
  static void SetTargetAdCampaign(const std::string& campaign_id);
  // The answer comes once the library has started.
  static void GetFilters(std::function<void(std::vector<std::string>)> answer);
  static void GetTargetAdCampaign(std::function<void(std::string)> answer);

  std::optional<ConversionModel> GetConversionModel() { return quobAds().GetConversionModel(); }

  // A message of the library, by its name: raises that event for those who listen.
  void OnNativeCallback(Id id, const std::string& text);

  // By QuobAdsEvent::eventId; the production app id's request raises none.
  Event<QuobAdsEvent>& On(Id id) { return events[static_cast<size_t>(id)]; }
  bool is_initialized() const { return initialized; }

  // The library's Android side, as a test may look at it.
  static QuobAdsAndroid& quobAds();
  // Puts another in its place, as a test does.
  static void UseBridge(std::unique_ptr<QuobAdsAndroid> bridge);

 private:
  static AdOffset& panel_offset();
  void IfStarted(void (QuobAdsAndroid::*call)()) {
    if (initialized) (quobAds().*call)();
  }
  // Runs now when started, else once Init has.
  static void AfterStart(std::function<void(QuobAdsAndroid&)> work);

  bool initialized = false;
  std::vector<std::function<void(QuobAdsAndroid&)>> waiting;
  std::array<Event<QuobAdsEvent>, EVENT_COUNT> events;
  DESIGNER_FIELDS(QuobAds, Component)
};

}  // namespace Quobblix::Ads
