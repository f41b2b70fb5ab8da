/*
 * Gives the game one component through which it drives the house-ad library and hears back from
 * it. A message arrives by name, is matched by position to an eventId, and raises the event at
 * that same position, so the enum, METHOD_NAMES and the events array must keep one order.
 * InitNativeBridge sets up the receivers and Init starts the library. Calls fall into three
 * groups: settings go straight to the bridge at any time, loads and shows are dropped before Init,
 * and the filter and campaign calls are queued until Init has run. Listeners subscribe through the
 * accessors, one for each raised event.
 */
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
  // The values count up from 0 and serve as indexes into METHOD_NAMES and QuobAds::events. A value
  // put in the middle shifts all after it, so the name table, the numbered name constants and
  // EVENT_COUNT must change with it.
  enum class eventId {
    // Static interstitials take 0 to 5. Clicked comes before closed here, unlike in the video and
    // playable groups.
    INTERSTITIAL_LOADED,
    INTERSTITIAL_OPENED,
    INTERSTITIAL_CLICKED,
    INTERSTITIAL_CLOSED,
    INTERSTITIAL_NOFILL,
    INTERSTITIAL_ERROR,
    // Takes 6 to 12. This group and the next two list the same seven outcomes in the same order,
    // so adding 7 leads to the same outcome of the next kind: completed is 9, then 16, then 23.
    INTERSTITIAL_VIDEO_LOADED,
    INTERSTITIAL_VIDEO_OPENED,
    INTERSTITIAL_VIDEO_CLOSED,
    INTERSTITIAL_VIDEO_COMPLETED,
    INTERSTITIAL_VIDEO_CLICKED,
    INTERSTITIAL_VIDEO_NOFILL,
    INTERSTITIAL_VIDEO_ERROR,
    // Takes 13 to 19, since 6 static and 7 interstitial video reports come before it.
    REWARDED_VIDEO_LOADED,
    REWARDED_VIDEO_OPENED,
    REWARDED_VIDEO_CLOSED,
    REWARDED_VIDEO_COMPLETED,
    REWARDED_VIDEO_CLICKED,
    REWARDED_VIDEO_NOFILL,
    REWARDED_VIDEO_ERROR,
    // Takes 20 to 26.
    PLAYABLE_LOADED,
    PLAYABLE_OPENED,
    PLAYABLE_CLOSED,
    PLAYABLE_COMPLETED,
    PLAYABLE_CLICKED,
    PLAYABLE_NOFILL,
    PLAYABLE_ERROR,
    // Panels take 27 to 31, with five outcomes only: there is no closed or completed, and the
    // names are SHOW and CLICK where the others have OPENED and CLICKED.
    PANEL_LOADED,
    PANEL_SHOW,
    PANEL_CLICK,
    PANEL_NOFILL,
    PANEL_ERROR,
    // Value 32. It gets no receiver, yet it must hold its place so that the next value stays 33
    // and still meets its own message name.
    PODUCTION_APP_ID_REQUEST,
    // Value 33, the last, which makes 34 values in all.
    CONVERSION_MODEL_UPDATE,
  };

  // Takes the text by value and moves it into the member, so a temporary is not copied again.
  // Inside the parentheses the names mean the parameters, not the members.
  QuobAdsEvent(eventId id, std::string data) : id(id), data(std::move(data)) {}

  // Lets one handler serve several events and still tell which report it got.
  eventId id;
  // The library's text as it came, not parsed or checked; it may be empty.
  std::string data;
};

namespace Utils {

// The object that carries the facade, to which the library sends its messages.
inline constexpr const char* QUOB_ADS_OBJECT_NAME = "Quobblix";
// Fills place 32 of the table below, though InitNativeBridge registers no receiver for it.
inline constexpr const char* METHOD_NAME_PRODUCTION_APP_ID_REQUEST = "RequestProductionAppId";
// Fills place 33, and must match the name the library sends or the conversion event is never
// raised.
inline constexpr const char* METHOD_NAME_CONVERSION_MODEL_UPDATE = "OnConversionModelUpdateCallback";
// Refers to the constant in QuobAdsAndroid, so the class name is written in one place only.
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

// Each message name by its event.
inline constexpr const char* METHOD_NAME_EVENT_INTERSTITIAL_LOADED = METHOD_NAMES[0];
// These indexes are written by hand and must follow any change of order in the table. One past 33
// would not compile, but a wrong one within range would quietly give another event's name.
inline constexpr const char* METHOD_NAME_EVENT_INTERSTITIAL_OPENED = METHOD_NAMES[1];
inline constexpr const char* METHOD_NAME_EVENT_INTERSTITIAL_CLICKED = METHOD_NAMES[2];
inline constexpr const char* METHOD_NAME_EVENT_INTERSTITIAL_CLOSED = METHOD_NAMES[3];
inline constexpr const char* METHOD_NAME_EVENT_INTERSTITIAL_NO_FILL = METHOD_NAMES[4];
inline constexpr const char* METHOD_NAME_EVENT_INTERSTITIAL_ERROR = METHOD_NAMES[5];
// The interstitial videos start at 6, after the six static names 0 to 5.
inline constexpr const char* METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_LOADED = METHOD_NAMES[6];
inline constexpr const char* METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_OPENED = METHOD_NAMES[7];
inline constexpr const char* METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_CLOSED = METHOD_NAMES[8];
inline constexpr const char* METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_COMPLETED = METHOD_NAMES[9];
inline constexpr const char* METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_CLICKED = METHOD_NAMES[10];
inline constexpr const char* METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_NO_FILL = METHOD_NAMES[11];
inline constexpr const char* METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_ERROR = METHOD_NAMES[12];
// The rewarded videos start at 13, which is 6 + 7.
inline constexpr const char* METHOD_NAME_EVENT_REWARDED_VIDEO_LOADED = METHOD_NAMES[13];
inline constexpr const char* METHOD_NAME_EVENT_REWARDED_VIDEO_OPENED = METHOD_NAMES[14];
inline constexpr const char* METHOD_NAME_EVENT_REWARDED_VIDEO_CLOSED = METHOD_NAMES[15];
inline constexpr const char* METHOD_NAME_EVENT_REWARDED_VIDEO_COMPLETED = METHOD_NAMES[16];
inline constexpr const char* METHOD_NAME_EVENT_REWARDED_VIDEO_CLICKED = METHOD_NAMES[17];
inline constexpr const char* METHOD_NAME_EVENT_REWARDED_VIDEO_NO_FILL = METHOD_NAMES[18];
inline constexpr const char* METHOD_NAME_EVENT_REWARDED_VIDEO_ERROR = METHOD_NAMES[19];
// The playables start at 20, which is 13 + 7.
inline constexpr const char* METHOD_NAME_EVENT_PLAYABLE_LOADED = METHOD_NAMES[20];
inline constexpr const char* METHOD_NAME_EVENT_PLAYABLE_OPENED = METHOD_NAMES[21];
inline constexpr const char* METHOD_NAME_EVENT_PLAYABLE_CLOSED = METHOD_NAMES[22];
inline constexpr const char* METHOD_NAME_EVENT_PLAYABLE_COMPLETED = METHOD_NAMES[23];
inline constexpr const char* METHOD_NAME_EVENT_PLAYABLE_CLICKED = METHOD_NAMES[24];
inline constexpr const char* METHOD_NAME_EVENT_PLAYABLE_NO_FILL = METHOD_NAMES[25];
inline constexpr const char* METHOD_NAME_EVENT_PLAYABLE_ERROR = METHOD_NAMES[26];
// The panels start at 27, which is 20 + 7, and end at 31.
inline constexpr const char* METHOD_NAME_EVENT_PANEL_LOADED = METHOD_NAMES[27];
inline constexpr const char* METHOD_NAME_EVENT_PANEL_SHOW = METHOD_NAMES[28];
inline constexpr const char* METHOD_NAME_EVENT_PANEL_CLICK = METHOD_NAMES[29];
inline constexpr const char* METHOD_NAME_EVENT_PANEL_NO_FILL = METHOD_NAMES[30];
inline constexpr const char* METHOD_NAME_EVENT_PANEL_ERROR = METHOD_NAMES[31];

}  // namespace Utils

// The game's side of the house-ad library: starts it once, passes its settings on, loads and shows its five kinds of
// ad, and turns its messages into events. Loads and shows before the start are ignored; the filter and campaign
// operations wait for it. Lives on the services' object.
class QuobAds : public Component, public SingleInstance<QuobAds> {
 public:
  using Id = QuobAdsEvent::eventId;
  // Sizes the events array and bounds the loop in InitNativeBridge that reads METHOD_NAMES. It
  // must equal both the number of eventId values and the table's length: 6 + 7 + 7 + 7 + 5 + 2 =
  // 34.
  static constexpr size_t EVENT_COUNT = 34;

  // Claims the place of the single current facade; only the one that gets it is kept across
  // scenes.
  void OnCreate() override;
  // Stops the native messages if this is the current facade, because their receivers point to it.
  void OnDestroy() override;

  // Fails when the library cannot be reached; this build has no activity for it.
  void InitNativeBridge();
  // Starts the library and then runs the waiting work in the order it was queued. Once it has
  // succeeded, further calls do nothing.
  void Init();

  // This setting and those that follow do not look at initialized: they reach the bridge at once,
  // before Init as well as after, and are not stored here. After UseBridge they go to the new
  // bridge, which does not get the earlier settings from this class.
  void SetDebugMode(bool enabled) { quobAds().SetDebugMode(enabled); }
  void SetCacheIdleTimeout(int limit) { quobAds().SetCacheIdleTimeout(limit); }
  void SetCacheFailedTimeout(int limit) { quobAds().SetCacheFailedTimeout(limit); }
  void SetCacheHandleTimeout(int limit) { quobAds().SetCacheHandleTimeout(limit); }
  void SetConnectionSpeedLimit(int limit) { quobAds().SetConnectionSpeedLimit(limit); }
  void SetConnectionTimeout(int limit) { quobAds().SetConnectionTimeout(limit); }
  void SetSpeedTestPacketUrl(const std::string& url) { quobAds().SetSpeedTestPacketUrl(url); }
  void SetSpeedTestPacketSize(int size) { quobAds().SetSpeedTestPacketSize(size); }
  void SetVastUrl(const std::string& url) { quobAds().SetVastUrl(url); }
  // The only forwarder here whose name starts in lower case; the bridge's method is
  // InitSharedData.
  void initSharedData(const std::string& suite) { quobAds().InitSharedData(suite); }
  void SetCacheStaticLimit(int limit) { quobAds().SetCacheStaticLimit(limit); }
  void SetCacheVideoLimit(int limit) { quobAds().SetCacheVideoLimit(limit); }
  void SetCachePanelLimit(int limit) { quobAds().SetCachePanelLimit(limit); }
  void SetAutoCacheStaticState(bool enabled) { quobAds().SetAutoCacheStaticState(enabled); }
  void SetAutoCacheVideoState(bool enabled) { quobAds().SetAutoCacheVideoState(enabled); }
  void SetAutoCachePanelState(bool enabled) { quobAds().SetAutoCachePanelState(enabled); }
  // Goes through before the start too, although the loads and shows of the same ads do not.
  void InterstitialVideoDuration(int duration) { quobAds().InterstitialVideoDuration(duration); }
  void SetCloseableVideo(bool enabled) { quobAds().SetCloseableVideo(enabled); }
  // The capping switches and limits are passed on one by one, without checks between them; a limit
  // given here does not turn its switch on.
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
  // The limits are not checked for sign or range on the way.
  void SetCampaignsInRowLimit(int limit) { quobAds().SetCampaignsInRowLimit(limit); }
  void SetCreativeInRowLimit(int limit) { quobAds().SetCreativeInRowLimit(limit); }
  void SetGameInRowLimit(int limit) { quobAds().SetGameInRowLimit(limit); }
  void SetCappingPerCampaign(int limit) { quobAds().SetCappingPerCampaign(limit); }
  void SetCappingPerCreative(int limit) { quobAds().SetCappingPerCreative(limit); }
  void SetCappingPerGame(int limit) { quobAds().SetCappingPerGame(limit); }
  void SetInstallTrackingUrl(const std::string& url) { quobAds().SetInstallTrackingUrl(url); }
  void SetSingularEnabled(bool enabled) { quobAds().SetSingularEnabled(enabled); }
  // An action rather than a setting, yet it too goes straight to the bridge without waiting for
  // Init.
  void TrackInstall() { quobAds().TrackInstall(); }
  void Print(const std::string& tag, const std::string& message) { quobAds().Print(tag, message); }

  // A load or show made before Init is lost, not queued, and no event tells the caller. Code that
  // needs the ad should check is_initialized or make the call again after Init.
  void LoadInterstitial() { IfStarted(&QuobAdsAndroid::LoadInterstitial); }
  void ShowInterstitial() { IfStarted(&QuobAdsAndroid::ShowInterstitial); }
  void LoadInterstitialVideo() { IfStarted(&QuobAdsAndroid::LoadInterstitialVideo); }
  // Whether a video has been loaded is not checked here; the only condition is the start.
  void ShowInterstitialVideo() { IfStarted(&QuobAdsAndroid::ShowInterstitialVideo); }
  void LoadRewardedVideo() { IfStarted(&QuobAdsAndroid::LoadRewardedVideo); }
  void ShowRewardedVideo() { IfStarted(&QuobAdsAndroid::ShowRewardedVideo); }
  void LoadPlayable() { IfStarted(&QuobAdsAndroid::LoadPlayable); }
  void ShowPlayable() { IfStarted(&QuobAdsAndroid::ShowPlayable); }
  // The panel's load takes no argument and so fits IfStarted; its show and hide take arguments and
  // make the same check in their own bodies.
  void LoadPanel() { IfStarted(&QuobAdsAndroid::LoadPanel); }
  // Reads the offset at the moment of the call, so SetPanelOffset must come first; a later change
  // takes effect through this class only at the next show.
  void ShowPanel(bool animated);
  void HidePanel(bool animated);

  // Needs neither a facade nor a started library, since it only stores the value in the shared
  // state.
  static void SetPanelOffset(AdOffset offset) { panel_offset() = offset; }
  // Each waits for the start, then reaches the library; a failure ends it unheard.
  static void AddFilter(const std::string& filter);
  // Calls made before the start run in the order they were made, so adding a filter and then
  // removing it ends as written. With no current facade the call has no effect.
  static void RemoveFilter(const std::string& filter);
  // The id is copied into the waiting work. If several are set before the start, all of them are
  // passed on in turn and the last one comes last.
  static void SetTargetAdCampaign(const std::string& campaign_id);
  // The answer comes once the library has started.
  static void GetFilters(std::function<void(std::vector<std::string>)> answer);
  // With no current facade the answer is empty text, given at once. Once the library has started,
  // the answer comes before this call returns, so a caller must be ready for both an immediate and
  // a late one.
  static void GetTargetAdCampaign(std::function<void(std::string)> answer);

  // Unlike the filter and campaign getters, this asks the bridge directly and answers at once,
  // whether or not Init has run.
  std::optional<ConversionModel> GetConversionModel() { return quobAds().GetConversionModel(); }

  // A message of the library, by its name: raises that event for those who listen.
  void OnNativeCallback(Id id, const std::string& text);

  // By QuobAdsEvent::eventId; the production app id's request raises none.
  Event<QuobAdsEvent>& On(Id id) { return events[static_cast<size_t>(id)]; }
  // True as soon as the bridge's Init has returned, so work from the queue already sees it as
  // true.
  bool is_initialized() const { return initialized; }

  // The events, one for each report.
  Event<QuobAdsEvent>& OnInterstitialLoaded() { return On(Id::INTERSTITIAL_LOADED); }
  // Each accessor gives a reference into this facade's own array, so it must not be used after the
  // facade is gone.
  Event<QuobAdsEvent>& OnInterstitialOpened() { return On(Id::INTERSTITIAL_OPENED); }
  Event<QuobAdsEvent>& OnInterstitialClicked() { return On(Id::INTERSTITIAL_CLICKED); }
  Event<QuobAdsEvent>& OnInterstitialClosed() { return On(Id::INTERSTITIAL_CLOSED); }
  Event<QuobAdsEvent>& OnInterstitialNoFill() { return On(Id::INTERSTITIAL_NOFILL); }
  Event<QuobAdsEvent>& OnInterstitialError() { return On(Id::INTERSTITIAL_ERROR); }
  // From here to OnPlayableError the three kinds share one set of seven outcomes. Closed and
  // completed are separate events, and this class does not say that one implies the other.
  Event<QuobAdsEvent>& OnInterstitialVideoLoaded() { return On(Id::INTERSTITIAL_VIDEO_LOADED); }
  Event<QuobAdsEvent>& OnInterstitialVideoOpened() { return On(Id::INTERSTITIAL_VIDEO_OPENED); }
  Event<QuobAdsEvent>& OnInterstitialVideoClosed() { return On(Id::INTERSTITIAL_VIDEO_CLOSED); }
  Event<QuobAdsEvent>& OnInterstitialVideoCompleted() { return On(Id::INTERSTITIAL_VIDEO_COMPLETED); }
  Event<QuobAdsEvent>& OnInterstitialVideoClicked() { return On(Id::INTERSTITIAL_VIDEO_CLICKED); }
  Event<QuobAdsEvent>& OnInterstitialVideoNoFill() { return On(Id::INTERSTITIAL_VIDEO_NOFILL); }
  Event<QuobAdsEvent>& OnInterstitialVideoError() { return On(Id::INTERSTITIAL_VIDEO_ERROR); }
  Event<QuobAdsEvent>& OnRewardedVideoLoaded() { return On(Id::REWARDED_VIDEO_LOADED); }
  Event<QuobAdsEvent>& OnRewardedVideoOpened() { return On(Id::REWARDED_VIDEO_OPENED); }
  Event<QuobAdsEvent>& OnRewardedVideoClosed() { return On(Id::REWARDED_VIDEO_CLOSED); }
  // Raised only by the completed message; a closed message does not raise it.
  Event<QuobAdsEvent>& OnRewardedVideoCompleted() { return On(Id::REWARDED_VIDEO_COMPLETED); }
  Event<QuobAdsEvent>& OnRewardedVideoClicked() { return On(Id::REWARDED_VIDEO_CLICKED); }
  Event<QuobAdsEvent>& OnRewardedVideoNoFill() { return On(Id::REWARDED_VIDEO_NOFILL); }
  Event<QuobAdsEvent>& OnRewardedVideoError() { return On(Id::REWARDED_VIDEO_ERROR); }
  Event<QuobAdsEvent>& OnPlayableLoaded() { return On(Id::PLAYABLE_LOADED); }
  Event<QuobAdsEvent>& OnPlayableOpened() { return On(Id::PLAYABLE_OPENED); }
  Event<QuobAdsEvent>& OnPlayableClosed() { return On(Id::PLAYABLE_CLOSED); }
  Event<QuobAdsEvent>& OnPlayableCompleted() { return On(Id::PLAYABLE_COMPLETED); }
  Event<QuobAdsEvent>& OnPlayableClicked() { return On(Id::PLAYABLE_CLICKED); }
  Event<QuobAdsEvent>& OnPlayableNoFill() { return On(Id::PLAYABLE_NOFILL); }
  Event<QuobAdsEvent>& OnPlayableError() { return On(Id::PLAYABLE_ERROR); }
  // Panel events follow the messages' wording, show and click, so they have no opened, closed or
  // completed forms.
  Event<QuobAdsEvent>& OnPanelLoaded() { return On(Id::PANEL_LOADED); }
  Event<QuobAdsEvent>& OnPanelShow() { return On(Id::PANEL_SHOW); }
  Event<QuobAdsEvent>& OnPanelClick() { return On(Id::PANEL_CLICK); }
  Event<QuobAdsEvent>& OnPanelNoFill() { return On(Id::PANEL_NOFILL); }
  Event<QuobAdsEvent>& OnPanelError() { return On(Id::PANEL_ERROR); }
  // The other report outside the five ad kinds, the production app id's request, has no accessor
  // of its own.
  Event<QuobAdsEvent>& OnConversionModelUpdate() { return On(Id::CONVERSION_MODEL_UPDATE); }

  // What each message of the library calls.
  void OnInterstitialLoadedCallback(const std::string& text) { OnNativeCallback(Id::INTERSTITIAL_LOADED, text); }
  // The receivers set up in InitNativeBridge call OnNativeCallback directly with the same ids and
  // do not pass through these methods. Code added to one of them would therefore not run for a
  // native message; shared handling belongs in OnNativeCallback.
  void OnInterstitialOpenedCallback(const std::string& text) { OnNativeCallback(Id::INTERSTITIAL_OPENED, text); }
  void OnInterstitialClickedCallback(const std::string& text) { OnNativeCallback(Id::INTERSTITIAL_CLICKED, text); }
  void OnInterstitialClosedCallback(const std::string& text) { OnNativeCallback(Id::INTERSTITIAL_CLOSED, text); }
  void OnInterstitialNoFillCallback(const std::string& text) { OnNativeCallback(Id::INTERSTITIAL_NOFILL, text); }
  void OnInterstitialErrorCallback(const std::string& text) { OnNativeCallback(Id::INTERSTITIAL_ERROR, text); }
  // Calling one of these by hand raises the same event as the message would, with or without a
  // started library.
  void OnInterstitialVideoLoadedCallback(const std::string& text) {
    OnNativeCallback(Id::INTERSTITIAL_VIDEO_LOADED, text);
  }
  void OnInterstitialVideoOpenedCallback(const std::string& text) {
    OnNativeCallback(Id::INTERSTITIAL_VIDEO_OPENED, text);
  }
  void OnInterstitialVideoClosedCallback(const std::string& text) {
    OnNativeCallback(Id::INTERSTITIAL_VIDEO_CLOSED, text);
  }
  void OnInterstitialVideoCompletedCallback(const std::string& text) {
    OnNativeCallback(Id::INTERSTITIAL_VIDEO_COMPLETED, text);
  }
  void OnInterstitialVideoClickedCallback(const std::string& text) {
    OnNativeCallback(Id::INTERSTITIAL_VIDEO_CLICKED, text);
  }
  void OnInterstitialVideoNoFillCallback(const std::string& text) {
    OnNativeCallback(Id::INTERSTITIAL_VIDEO_NOFILL, text);
  }
  void OnInterstitialVideoErrorCallback(const std::string& text) {
    OnNativeCallback(Id::INTERSTITIAL_VIDEO_ERROR, text);
  }
  void OnRewardedVideoLoadedCallback(const std::string& text) { OnNativeCallback(Id::REWARDED_VIDEO_LOADED, text); }
  void OnRewardedVideoOpenedCallback(const std::string& text) { OnNativeCallback(Id::REWARDED_VIDEO_OPENED, text); }
  void OnRewardedVideoClosedCallback(const std::string& text) { OnNativeCallback(Id::REWARDED_VIDEO_CLOSED, text); }
  // The id must match the method's name, as nothing else ties them together; here it is 16, the
  // place of the rewarded video's completed message.
  void OnRewardedVideoCompletedCallback(const std::string& text) {
    OnNativeCallback(Id::REWARDED_VIDEO_COMPLETED, text);
  }
  void OnRewardedVideoClickedCallback(const std::string& text) { OnNativeCallback(Id::REWARDED_VIDEO_CLICKED, text); }
  void OnRewardedVideoNoFillCallback(const std::string& text) { OnNativeCallback(Id::REWARDED_VIDEO_NOFILL, text); }
  void OnRewardedVideoErrorCallback(const std::string& text) { OnNativeCallback(Id::REWARDED_VIDEO_ERROR, text); }
  void OnPlayableLoadedCallback(const std::string& text) { OnNativeCallback(Id::PLAYABLE_LOADED, text); }
  void OnPlayableOpenedCallback(const std::string& text) { OnNativeCallback(Id::PLAYABLE_OPENED, text); }
  void OnPlayableClosedCallback(const std::string& text) { OnNativeCallback(Id::PLAYABLE_CLOSED, text); }
  void OnPlayableCompletedCallback(const std::string& text) { OnNativeCallback(Id::PLAYABLE_COMPLETED, text); }
  void OnPlayableClickedCallback(const std::string& text) { OnNativeCallback(Id::PLAYABLE_CLICKED, text); }
  void OnPlayableNoFillCallback(const std::string& text) { OnNativeCallback(Id::PLAYABLE_NOFILL, text); }
  void OnPlayableErrorCallback(const std::string& text) { OnNativeCallback(Id::PLAYABLE_ERROR, text); }
  // The five panel methods stand for places 27 to 31.
  void OnPanelLoadedCallback(const std::string& text) { OnNativeCallback(Id::PANEL_LOADED, text); }
  void OnPanelShowCallback(const std::string& text) { OnNativeCallback(Id::PANEL_SHOW, text); }
  void OnPanelClickCallback(const std::string& text) { OnNativeCallback(Id::PANEL_CLICK, text); }
  void OnPanelNoFillCallback(const std::string& text) { OnNativeCallback(Id::PANEL_NOFILL, text); }
  void OnPanelErrorCallback(const std::string& text) { OnNativeCallback(Id::PANEL_ERROR, text); }
  // Hands on the text unparsed. The model itself is asked for separately through
  // GetConversionModel.
  void OnConversionModelUpdateCallback(const std::string& text) { OnNativeCallback(Id::CONVERSION_MODEL_UPDATE, text); }

  // The library's Android side, as a test may look at it.
  static QuobAdsAndroid& quobAds();
  // Puts another in its place, as a test does.
  static void UseBridge(std::unique_ptr<QuobAdsAndroid> bridge);

 private:
  // Kept in the shared state rather than in the facade, so an offset set before a facade exists,
  // or under an earlier one, still holds.
  static AdOffset& panel_offset();
  // Takes a bridge method without arguments or result. The bridge is looked up at each call, so
  // one put in place by UseBridge is used from then on.
  void IfStarted(void (QuobAdsAndroid::*call)()) {
    if (initialized) (quobAds().*call)();
  }
  // Runs now when started, else once Init has.
  static void AfterStart(std::function<void(QuobAdsAndroid&)> work);

  // Belongs to this facade, not to the shared bridge: a new facade starts with false and needs its
  // own Init, even if the bridge was started before.
  bool initialized = false;
  // What waits for the start.
  std::vector<std::function<void(QuobAdsAndroid&)>> initialization_completion;
  // One event for each eventId, found by its number. Place 32 exists too, so that the index needs
  // no correction, though no receiver raises it.
  std::array<Event<QuobAdsEvent>, EVENT_COUNT> events;
  DESIGNER_FIELDS(QuobAds, Component)
};

}  // namespace Quobblix::Ads
