#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/ads/core/AdPreferences.h"
#include "game/ads/quobads/ConversionModel.h"
#include "game/bridges/java/Java.h"

namespace Quobblix {

// The house-ad library on Android, reached by static Java calls. An operation whose handles are not all there does
// nothing and answers its empty result; a Java failure reaches the caller.
class QuobAdsAndroid {
 public:
  static constexpr const char* ANDROID_NATIVE_BRIDGE_CLASS = "com.quobblix.stagix.StagixBridge";
  static constexpr const char* AD_OFFSET_CLASS = "com.quobblix.ads.models.AdOffset";

  virtual ~QuobAdsAndroid() = default;

  // Finds the activity and the library's bridge, and tells it where to send its events. Fails without an activity.
  virtual void InitNativeBridge(const std::string& obj_name);
  virtual void Init();
  virtual void SetDebugMode(bool enabled);
  virtual void SetCacheIdleTimeout(int limit);
  virtual void SetCacheFailedTimeout(int limit);
  virtual void SetCacheHandleTimeout(int limit);
  virtual void SetConnectionSpeedLimit(int limit);
  virtual void SetConnectionTimeout(int limit);
  virtual void SetSpeedTestPacketUrl(const std::string& url);
  virtual void SetSpeedTestPacketSize(int size);
  virtual void SetVastUrl(const std::string& url);
  // The library needs nothing for it here.
  virtual void InitSharedData(const std::string&) {}
  virtual void AddFilter(const std::string& filter);
  virtual void RemoveFilter(const std::string& filter);
  virtual std::vector<std::string> GetFilters();
  virtual void SetTargetAdCampaign(const std::string& campaign_id);
  virtual std::string GetTargetAdCampaign();
  virtual std::optional<ConversionModel> GetConversionModel();
  virtual void SetCacheStaticLimit(int limit);
  virtual void SetCacheVideoLimit(int limit);
  virtual void SetCachePanelLimit(int limit);
  virtual void SetAutoCacheStaticState(bool enabled);
  virtual void SetAutoCacheVideoState(bool enabled);
  virtual void SetAutoCachePanelState(bool enabled);
  virtual void LoadInterstitial();
  virtual void ShowInterstitial();
  virtual void LoadInterstitialVideo();
  virtual void ShowInterstitialVideo();
  virtual void InterstitialVideoDuration(int duration);
  virtual void LoadRewardedVideo();
  virtual void ShowRewardedVideo();
  virtual void SetCloseableVideo(bool enabled);
  virtual void LoadPlayable();
  virtual void ShowPlayable();
  virtual void LoadPanel();
  virtual void ShowPanel(bool animated, AdOffset offset);
  virtual void HidePanel(bool animated);
  virtual void SetCampaignCappingState(bool enabled);
  virtual void SetCreativeCappingState(bool enabled);
  virtual void SetGameCappingState(bool enabled);
  virtual void SetCampaignInRowCappingState(bool enabled);
  virtual void SetCreativeInRowCappingState(bool enabled);
  virtual void SetGameInRowCappingState(bool enabled);
  virtual void SetCampaignMaxLoadsCappingState(bool enabled);
  virtual void SetCreativeMaxLoadsCappingState(bool enabled);
  virtual void SetGameMaxLoadsCappingState(bool enabled);
  virtual void SetCampaignsCappedByAdType(bool enabled);
  virtual void SetCreativeCappedByAdType(bool enabled);
  virtual void SetGamesCappedByAdType(bool enabled);
  virtual void SetCampaignsInRowLimit(int limit);
  virtual void SetCreativeInRowLimit(int limit);
  virtual void SetGameInRowLimit(int limit);
  virtual void SetCappingPerCampaign(int limit);
  virtual void SetCappingPerCreative(int limit);
  virtual void SetCappingPerGame(int limit);
  virtual void Print(const std::string& tag, const std::string& message);
  // The library counts installs itself.
  virtual void TrackInstall() {}
  virtual void SetInstallTrackingUrl(const std::string& url);
  virtual void SetSingularEnabled(bool enabled);
  // Outside the game's use.
  void SetIsCappingEnabled(bool enabled);
  bool GetIsCappingEnabled();
  void SetProductionAppId(const std::string& id);
  void SetPlatformName(const std::string& name);

 private:
  enum Needs { BRIDGE = 1, ACTIVITY = 2, CONTEXT = 4 };

  // Where the library sends each kind of report: the object, then a method for each event.
  void SetStaticEvents(const std::string& obj_name);
  void SetVideoInterstitialEvents(const std::string& obj_name);
  void SetVideoEvents(const std::string& obj_name);
  void SetPlayableEvents(const std::string& obj_name);
  void SetPanelEvents(const std::string& obj_name);
  void SetProductionAppIdRequest(const std::string& obj_name, const std::string& method);
  void SetConversionModelUpdated(const std::string& obj_name, const std::string& method);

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
