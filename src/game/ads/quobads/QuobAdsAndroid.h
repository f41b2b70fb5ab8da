#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ads/core/AdPreferences.h"
#include "game/ads/quobads/ConversionModel.h"
#include "game/ads/quobads/InterfaceNativeBridge.h"
#include "game/bridges/java/Java.h"

namespace Quobblix {

// The house-ad library on Android, reached by static Java calls. An operation whose handles are not all there does
// nothing and answers its empty result; a Java failure reaches the caller.
class QuobAdsAndroid : public InterfaceNativeBridge {
 public:
  static constexpr const char* ANDROID_NATIVE_BRIDGE_CLASS = "com.quobblix.stagix.StagixBridge";
  static constexpr const char* AD_OFFSET_CLASS = "com.quobblix.ads.models.AdOffset";

  // Finds the activity and the library's bridge, and tells it where to send its events. Fails without an activity.
  void InitNativeBridge(const std::string& obj_name) override;
  void Init() override;
  void SetDebugMode(bool enabled) override;
  void SetCacheIdleTimeout(int limit) override;
  void SetCacheFailedTimeout(int limit) override;
  void SetCacheHandleTimeout(int limit) override;
  void SetConnectionSpeedLimit(int limit) override;
  void SetConnectionTimeout(int limit) override;
  void SetSpeedTestPacketUrl(const std::string& url) override;
  void SetSpeedTestPacketSize(int size) override;
  void SetVastUrl(const std::string& url) override;
  // The library needs nothing for it here.
  void InitSharedData(const std::string&) override {}
  void AddFilter(const std::string& filter) override;
  void RemoveFilter(const std::string& filter) override;
  std::vector<std::string> GetFilters() override;
  void SetTargetAdCampaign(const std::string& campaign_id) override;
  std::string GetTargetAdCampaign() override;
  std::optional<ConversionModel> GetConversionModel() override;
  void SetCacheStaticLimit(int limit) override;
  void SetCacheVideoLimit(int limit) override;
  void SetCachePanelLimit(int limit) override;
  void SetAutoCacheStaticState(bool enabled) override;
  void SetAutoCacheVideoState(bool enabled) override;
  void SetAutoCachePanelState(bool enabled) override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  void LoadInterstitialVideo() override;
  void ShowInterstitialVideo() override;
  void InterstitialVideoDuration(int duration) override;
  void LoadRewardedVideo() override;
  void ShowRewardedVideo() override;
  void SetCloseableVideo(bool enabled) override;
  void LoadPlayable() override;
  void ShowPlayable() override;
  void LoadPanel() override;
  void ShowPanel(bool animated, AdOffset offset) override;
  void HidePanel(bool animated) override;
  void SetCampaignCappingState(bool enabled) override;
  void SetCreativeCappingState(bool enabled) override;
  void SetGameCappingState(bool enabled) override;
  void SetCampaignInRowCappingState(bool enabled) override;
  void SetCreativeInRowCappingState(bool enabled) override;
  void SetGameInRowCappingState(bool enabled) override;
  void SetCampaignMaxLoadsCappingState(bool enabled) override;
  void SetCreativeMaxLoadsCappingState(bool enabled) override;
  void SetGameMaxLoadsCappingState(bool enabled) override;
  void SetCampaignsCappedByAdType(bool enabled) override;
  void SetCreativeCappedByAdType(bool enabled) override;
  void SetGamesCappedByAdType(bool enabled) override;
  void SetCampaignsInRowLimit(int limit) override;
  void SetCreativeInRowLimit(int limit) override;
  void SetGameInRowLimit(int limit) override;
  void SetCappingPerCampaign(int limit) override;
  void SetCappingPerCreative(int limit) override;
  void SetCappingPerGame(int limit) override;
  void Print(const std::string& tag, const std::string& message) override;
  // The library counts installs itself.
  void TrackInstall() override {}
  void SetInstallTrackingUrl(const std::string& url) override;
  void SetSingularEnabled(bool enabled) override;
  // Where the library sends each kind of report: the object, then a method for each event.
  void SetStaticEvents(const std::string& obj_name) override;
  void SetVideoInterstitialEvents(const std::string& obj_name) override;
  void SetVideoEvents(const std::string& obj_name) override;
  void SetPlayableEvents(const std::string& obj_name) override;
  void SetPanelEvents(const std::string& obj_name) override;
  void SetProductionAppIdRequest(const std::string& obj_name, const std::string& method) override;
  void SetConversionModelUpdated(const std::string& obj_name, const std::string& method) override;
  // The library's reports come as native messages to the object named above, so it keeps no callbacks.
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
  void SetProductionAppIdRequest(NativeCallback) override {}
  void SetConversionModelUpdated(NativeCallback) override {}

  // Outside the game's use.
  void SetIsCappingEnabled(bool enabled);
  bool GetIsCappingEnabled();
  void SetProductionAppId(const std::string& id);
  void SetPlatformName(const std::string& name);

 private:
  enum Needs { BRIDGE = 1, ACTIVITY = 2, CONTEXT = 4 };

  bool Has(int needs) const;
  template <typename... Args>
  Java::Value Send(int needs, const std::string& method, Args&&... arguments) {
    if (!Has(needs)) return {};
    return bridge.CallStatic(method, std::forward<Args>(arguments)...);
  }

  Java::Class bridge{ANDROID_NATIVE_BRIDGE_CLASS};
  Java::Object nativeBridge;
  Java::Object activity;
  Java::Object context;
};

}  // namespace Quobblix
