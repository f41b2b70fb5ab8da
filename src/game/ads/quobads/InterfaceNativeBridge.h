/*
 * Sets out the calls a platform's house-ad library must answer, and gives an implementation that
 * does nothing. The calls fall into start-up, settings, loads and shows for five kinds of ad,
 * capping rules, and the routing of reports. Reports can be routed in two ways: by the name of an
 * object that receives messages, or by callbacks handed over directly. Calls return nothing except
 * the few getters, so the outcome of a load or a show can come back only as a report. A new pure
 * method here must also be added to the dummy, or the dummy can no longer be created.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/ads/core/AdPreferences.h"
#include "game/ads/quobads/ConversionModel.h"

namespace Quobblix {

// One of the house-ad library's reports, with its text.
using NativeCallback = std::function<void(const std::string& payload)>;

// What the facade asks of the house-ad library on a platform.
class InterfaceNativeBridge {
 public:
  // Lets an implementation be destroyed through a pointer to this interface.
  virtual ~InterfaceNativeBridge() = default;

  // The facade passes the name of its own scene object and registers its receivers under that same
  // name, so the two must stay equal for messages to arrive.
  virtual void InitNativeBridge(const std::string& obj_name) = 0;
  // The facade holds back loads, shows and the filter and campaign calls until this has returned;
  // an exception from it leaves the facade not started.
  virtual void Init() = 0;
  virtual void SetDebugMode(bool enabled) = 0;
  // The facade hands on this and the other numbers unchanged and unchecked, so zero and negative
  // values reach the implementation as they were given.
  virtual void SetCacheIdleTimeout(int limit) = 0;
  virtual void SetCacheFailedTimeout(int limit) = 0;
  virtual void SetCacheHandleTimeout(int limit) = 0;
  virtual void SetConnectionSpeedLimit(int limit) = 0;
  virtual void SetConnectionTimeout(int limit) = 0;
  virtual void SetSpeedTestPacketUrl(const std::string& url) = 0;
  virtual void SetSpeedTestPacketSize(int size) = 0;
  virtual void SetVastUrl(const std::string& url) = 0;
  // The facade names this argument suite and passes it on as it is.
  virtual void InitSharedData(const std::string&) = 0;
  virtual void AddFilter(const std::string& filter) = 0;
  virtual void RemoveFilter(const std::string& filter) = 0;
  // Returned by value, so the caller may change its list without touching the library's filters;
  // changes go through AddFilter and RemoveFilter.
  virtual std::vector<std::string> GetFilters() = 0;
  virtual void SetTargetAdCampaign(const std::string& campaign_id) = 0;
  virtual std::string GetTargetAdCampaign() = 0;
  // An empty optional means there is no model, which differs from a model whose texts and levels
  // are all empty.
  virtual std::optional<ConversionModel> GetConversionModel() = 0;
  virtual void SetCacheStaticLimit(int limit) = 0;
  virtual void SetCacheVideoLimit(int limit) = 0;
  virtual void SetCachePanelLimit(int limit) = 0;
  virtual void SetAutoCacheStaticState(bool enabled) = 0;
  virtual void SetAutoCacheVideoState(bool enabled) = 0;
  virtual void SetAutoCachePanelState(bool enabled) = 0;
  // The facade drops the loads and shows that follow when it has not started, so an implementation
  // reached through it sees them only after Init.
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void LoadInterstitialVideo() = 0;
  virtual void ShowInterstitialVideo() = 0;
  // Unlike the loads and shows around it, the facade forwards this one even before Init.
  virtual void InterstitialVideoDuration(int duration) = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowRewardedVideo() = 0;
  // Also forwarded at any time, as a setting rather than an ad operation.
  virtual void SetCloseableVideo(bool enabled) = 0;
  virtual void LoadPlayable() = 0;
  virtual void ShowPlayable() = 0;
  virtual void LoadPanel() = 0;
  // The offset travels with each show; the facade supplies the one last given to SetPanelOffset.
  virtual void ShowPanel(bool animated, AdOffset offset) = 0;
  virtual void HidePanel(bool animated) = 0;
  // The capping switches come for campaigns, creatives and games alike, in four groups: plain, in
  // a row, by maximum loads and by ad type. Each switch is its own call, and the facade derives
  // none of them from another.
  virtual void SetCampaignCappingState(bool enabled) = 0;
  virtual void SetCreativeCappingState(bool enabled) = 0;
  virtual void SetGameCappingState(bool enabled) = 0;
  virtual void SetCampaignInRowCappingState(bool enabled) = 0;
  virtual void SetCreativeInRowCappingState(bool enabled) = 0;
  virtual void SetGameInRowCappingState(bool enabled) = 0;
  virtual void SetCampaignMaxLoadsCappingState(bool enabled) = 0;
  virtual void SetCreativeMaxLoadsCappingState(bool enabled) = 0;
  virtual void SetGameMaxLoadsCappingState(bool enabled) = 0;
  virtual void SetCampaignsCappedByAdType(bool enabled) = 0;
  virtual void SetCreativeCappedByAdType(bool enabled) = 0;
  virtual void SetGamesCappedByAdType(bool enabled) = 0;
  // The limits are set apart from the switches above. The facade does not turn a switch on when
  // its limit is given, so a caller that wants both must make both calls.
  virtual void SetCampaignsInRowLimit(int limit) = 0;
  virtual void SetCreativeInRowLimit(int limit) = 0;
  virtual void SetGameInRowLimit(int limit) = 0;
  virtual void SetCappingPerCampaign(int limit) = 0;
  virtual void SetCappingPerCreative(int limit) = 0;
  virtual void SetCappingPerGame(int limit) = 0;
  virtual void Print(const std::string& tag, const std::string& message) = 0;
  virtual void TrackInstall() = 0;
  virtual void SetInstallTrackingUrl(const std::string& url) = 0;
  virtual void SetSingularEnabled(bool enabled) = 0;
  // Where the library sends each kind of report: the object, then a method for each event.
  virtual void SetStaticEvents(const std::string& obj_name) = 0;
  // Only the object's name is given here, so the method names must be agreed beforehand; the
  // facade's side of that agreement is Utils::METHOD_NAMES.
  virtual void SetVideoInterstitialEvents(const std::string& obj_name) = 0;
  virtual void SetVideoEvents(const std::string& obj_name) = 0;
  virtual void SetPlayableEvents(const std::string& obj_name) = 0;
  virtual void SetPanelEvents(const std::string& obj_name) = 0;
  // This report and the next have a single event each, so the method's name is passed along with
  // the object's.
  virtual void SetProductionAppIdRequest(const std::string& obj_name, const std::string& method) = 0;
  virtual void SetConversionModelUpdated(const std::string& obj_name, const std::string& method) = 0;
  // For a library that calls back directly rather than by native messages, in the order of the facade's receivers.
  virtual void SetInterstitialEventCallbacks(NativeCallback on0, NativeCallback on1, NativeCallback on2,
                                             NativeCallback on3, NativeCallback on4, NativeCallback on5) = 0;
  // The facade's receivers for this kind run loaded, opened, closed, completed, clicked, no fill,
  // error, for on0 to on6. Static interstitials differ: they have no completed report, and clicked
  // comes before closed, so on2 means clicked there and closed here.
  virtual void SetInterstitialVideoEventCallbacks(NativeCallback on0, NativeCallback on1, NativeCallback on2,
                                                  NativeCallback on3, NativeCallback on4, NativeCallback on5,
                                                  NativeCallback on6) = 0;
  // Same seven places as for interstitial videos; on3 is the completed report.
  virtual void SetRewardedVideoEventCallbacks(NativeCallback on0, NativeCallback on1, NativeCallback on2,
                                              NativeCallback on3, NativeCallback on4, NativeCallback on5,
                                              NativeCallback on6) = 0;
  // Same seven places again, since playables report the same outcomes as the two video kinds.
  virtual void SetPlayableEventCallbacks(NativeCallback on0, NativeCallback on1, NativeCallback on2, NativeCallback on3,
                                         NativeCallback on4, NativeCallback on5, NativeCallback on6) = 0;
  // Panels have five reports: loaded, show, click, no fill, error. Nothing is reported for a panel
  // that is hidden.
  virtual void SetPanelEventCallbacks(NativeCallback on0, NativeCallback on1, NativeCallback on2, NativeCallback on3,
                                      NativeCallback on4) = 0;
  // Shares its name with the form that takes two strings; the number of arguments picks between
  // them, and a concrete class must define both.
  virtual void SetProductionAppIdRequest(NativeCallback onRequest) = 0;
  virtual void SetConversionModelUpdated(NativeCallback onUpdated) = 0;
};

// Where there is no house-ad library: every operation does nothing and answers its empty result.
class QuobAdsDummy : public InterfaceNativeBridge {
 public:
  // Succeeds without reaching anything, so start-up code runs through to its end.
  void InitNativeBridge(const std::string&) override {}
  void Init() override {}
  void SetDebugMode(bool) override {}
  void SetCacheIdleTimeout(int) override {}
  void SetCacheFailedTimeout(int) override {}
  void SetCacheHandleTimeout(int) override {}
  void SetConnectionSpeedLimit(int) override {}
  void SetConnectionTimeout(int) override {}
  void SetSpeedTestPacketUrl(const std::string&) override {}
  void SetSpeedTestPacketSize(int) override {}
  void SetVastUrl(const std::string&) override {}
  void InitSharedData(const std::string&) override {}
  void AddFilter(const std::string&) override {}
  void RemoveFilter(const std::string&) override {}
  // An empty list, the same answer as a library that has no filters set.
  std::vector<std::string> GetFilters() override { return {}; }
  void SetTargetAdCampaign(const std::string&) override {}
  std::string GetTargetAdCampaign() override { return {}; }
  // The empty braces make an empty optional, not a model with empty fields.
  std::optional<ConversionModel> GetConversionModel() override { return {}; }
  void SetCacheStaticLimit(int) override {}
  void SetCacheVideoLimit(int) override {}
  void SetCachePanelLimit(int) override {}
  void SetAutoCacheStaticState(bool) override {}
  void SetAutoCacheVideoState(bool) override {}
  void SetAutoCachePanelState(bool) override {}
  // No load here leads to a report, not even a no fill or an error, so code that waits for one
  // after a load gets no answer from this class.
  void LoadInterstitial() override {}
  void ShowInterstitial() override {}
  void LoadInterstitialVideo() override {}
  void ShowInterstitialVideo() override {}
  void InterstitialVideoDuration(int) override {}
  void LoadRewardedVideo() override {}
  void ShowRewardedVideo() override {}
  void SetCloseableVideo(bool) override {}
  void LoadPlayable() override {}
  void ShowPlayable() override {}
  void LoadPanel() override {}
  void ShowPanel(bool, AdOffset) override {}
  void HidePanel(bool) override {}
  void SetCampaignCappingState(bool) override {}
  void SetCreativeCappingState(bool) override {}
  void SetGameCappingState(bool) override {}
  void SetCampaignInRowCappingState(bool) override {}
  void SetCreativeInRowCappingState(bool) override {}
  void SetGameInRowCappingState(bool) override {}
  void SetCampaignMaxLoadsCappingState(bool) override {}
  void SetCreativeMaxLoadsCappingState(bool) override {}
  void SetGameMaxLoadsCappingState(bool) override {}
  void SetCampaignsCappedByAdType(bool) override {}
  void SetCreativeCappedByAdType(bool) override {}
  void SetGamesCappedByAdType(bool) override {}
  void SetCampaignsInRowLimit(int) override {}
  void SetCreativeInRowLimit(int) override {}
  void SetGameInRowLimit(int) override {}
  void SetCappingPerCampaign(int) override {}
  void SetCappingPerCreative(int) override {}
  void SetCappingPerGame(int) override {}
  // The message is dropped and reaches no log.
  void Print(const std::string&, const std::string&) override {}
  void TrackInstall() override {}
  void SetInstallTrackingUrl(const std::string&) override {}
  void SetSingularEnabled(bool) override {}
  // With no reports to send, the receiver's name need not be kept.
  void SetStaticEvents(const std::string&) override {}
  void SetVideoInterstitialEvents(const std::string&) override {}
  void SetVideoEvents(const std::string&) override {}
  void SetPlayableEvents(const std::string&) override {}
  void SetPanelEvents(const std::string&) override {}
  void SetProductionAppIdRequest(const std::string&, const std::string&) override {}
  void SetConversionModelUpdated(const std::string&, const std::string&) override {}
  // The callbacks are neither stored nor called; they are destroyed when the call ends, along with
  // whatever they captured.
  void SetInterstitialEventCallbacks(NativeCallback, NativeCallback, NativeCallback, NativeCallback, NativeCallback,
                                     NativeCallback) override {}
  void SetInterstitialVideoEventCallbacks(NativeCallback, NativeCallback, NativeCallback, NativeCallback,
                                          NativeCallback, NativeCallback, NativeCallback) override {}
  void SetRewardedVideoEventCallbacks(NativeCallback, NativeCallback, NativeCallback, NativeCallback, NativeCallback,
                                      NativeCallback, NativeCallback) override {}
  void SetPlayableEventCallbacks(NativeCallback, NativeCallback, NativeCallback, NativeCallback, NativeCallback,
                                 NativeCallback, NativeCallback) override {}
  void SetPanelEventCallbacks(NativeCallback, NativeCallback, NativeCallback, NativeCallback, NativeCallback) override {
  }
  // Both forms are overridden, because leaving either one pure would keep the class abstract.
  void SetProductionAppIdRequest(NativeCallback) override {}
  void SetConversionModelUpdated(NativeCallback) override {}
};

}  // namespace Quobblix
