#include "game/ads/quobads/QuobAdsAndroid.h"

namespace Quobblix {

bool QuobAdsAndroid::Has(int needs) const {
  return !((needs & BRIDGE && !nativeBridge) || (needs & ACTIVITY && !activity) || (needs & CONTEXT && !context));
}

void QuobAdsAndroid::InitNativeBridge(const std::string& obj_name) {
  activity = Java::AsObject(Java::Class(Java::PLAYER_CLASS).GetStatic(Java::PLAYER_ACTIVITY_FIELD));
  if (!activity) throw Java::JavaError("No Android activity runs this game");
  context = Java::AsObject(Java::Call(activity, "getApplicationContext"));
  nativeBridge = Java::AsObject(bridge.CallStatic("getInstance", activity));
  SetStaticEvents(obj_name);
  SetVideoInterstitialEvents(obj_name);
  SetVideoEvents(obj_name);
  SetPlayableEvents(obj_name);
  SetPanelEvents(obj_name);
  SetProductionAppIdRequest(obj_name, "RequestProductionAppId");
  SetConversionModelUpdated(obj_name, "OnConversionModelUpdateCallback");
}

void QuobAdsAndroid::SetStaticEvents(const std::string& obj_name) {
  Send(BRIDGE | ACTIVITY, "setStaticEvents", obj_name, "OnInterstitialLoadedCallback", "OnInterstitialOpenedCallback",
       "OnInterstitialClickedCallback", "OnInterstitialClosedCallback", "OnInterstitialNoFillCallback",
       "OnInterstitialErrorCallback");
}

void QuobAdsAndroid::SetVideoInterstitialEvents(const std::string& obj_name) {
  Send(BRIDGE | ACTIVITY, "setVideoInterstitialEvents", obj_name, "OnInterstitialVideoLoadedCallback",
       "OnInterstitialVideoOpenedCallback", "OnInterstitialVideoClosedCallback", "OnInterstitialVideoCompletedCallback",
       "OnInterstitialVideoClickedCallback", "OnInterstitialVideoNoFillCallback", "OnInterstitialVideoErrorCallback");
}

void QuobAdsAndroid::SetVideoEvents(const std::string& obj_name) {
  Send(BRIDGE | ACTIVITY, "setVideoEvents", obj_name, "OnRewardedVideoLoadedCallback", "OnRewardedVideoOpenedCallback",
       "OnRewardedVideoClosedCallback", "OnRewardedVideoCompletedCallback", "OnRewardedVideoClickedCallback",
       "OnRewardedVideoNoFillCallback", "OnRewardedVideoErrorCallback");
}

void QuobAdsAndroid::SetPlayableEvents(const std::string& obj_name) {
  Send(BRIDGE | ACTIVITY, "setPlayableEvents", obj_name, "OnPlayableLoadedCallback", "OnPlayableOpenedCallback",
       "OnPlayableClosedCallback", "OnPlayableCompletedCallback", "OnPlayableClickedCallback",
       "OnPlayableNoFillCallback", "OnPlayableErrorCallback");
}

void QuobAdsAndroid::SetPanelEvents(const std::string& obj_name) {
  Send(BRIDGE | ACTIVITY, "setPanelEvents", obj_name, "OnPanelLoadedCallback", "OnPanelShowCallback",
       "OnPanelClickCallback", "OnPanelNoFillCallback", "OnPanelErrorCallback");
}

void QuobAdsAndroid::SetProductionAppIdRequest(const std::string& obj_name, const std::string& method) {
  Send(BRIDGE | ACTIVITY, "setProductionAppIdRequest", obj_name, method);
}

void QuobAdsAndroid::SetConversionModelUpdated(const std::string& obj_name, const std::string& method) {
  Send(BRIDGE | ACTIVITY, "setConversionModelUpdate", obj_name, method);
}

void QuobAdsAndroid::Init() { Send(BRIDGE | CONTEXT, "init", context); }
void QuobAdsAndroid::SetDebugMode(bool enabled) { Send(BRIDGE, "setDebugMode", enabled); }
void QuobAdsAndroid::SetCacheIdleTimeout(int limit) { Send(BRIDGE, "setCacheIdleTimeout", limit); }
void QuobAdsAndroid::SetCacheFailedTimeout(int limit) { Send(BRIDGE, "setCacheFailedTimeout", limit); }
void QuobAdsAndroid::SetCacheHandleTimeout(int limit) { Send(BRIDGE, "setCacheHandleTimeout", limit); }
void QuobAdsAndroid::SetConnectionSpeedLimit(int limit) { Send(BRIDGE, "setConnectionSpeedLimit", limit); }
void QuobAdsAndroid::SetConnectionTimeout(int limit) { Send(BRIDGE, "setConnectionTimeout", limit); }
void QuobAdsAndroid::SetSpeedTestPacketUrl(const std::string& url) {
  Send(BRIDGE | ACTIVITY, "setSpeedTestPacketUrl", url);
}
void QuobAdsAndroid::SetSpeedTestPacketSize(int size) { Send(BRIDGE, "setSpeedTestPacketSize", size); }
void QuobAdsAndroid::SetVastUrl(const std::string& url) { Send(BRIDGE, "setVastUrl", url); }
void QuobAdsAndroid::AddFilter(const std::string& filter) { Send(BRIDGE, "addFilter", filter); }
void QuobAdsAndroid::RemoveFilter(const std::string& filter) { Send(BRIDGE, "removeFilter", filter); }
std::vector<std::string> QuobAdsAndroid::GetFilters() { return Java::AsStrings(Send(BRIDGE, "getFilters")); }
void QuobAdsAndroid::SetTargetAdCampaign(const std::string& campaign_id) {
  Send(BRIDGE, "setTargetAdCampaign", campaign_id);
}
std::string QuobAdsAndroid::GetTargetAdCampaign() {
  return Java::AsString(Send(BRIDGE, "getTargetAdCampaign")).value_or("");
}
std::optional<ConversionModel> QuobAdsAndroid::GetConversionModel() {
  const std::optional<std::string> text = Java::AsString(Send(BRIDGE, "getConversionModelJson"));
  return text ? ConversionModel::FromJson(*text) : std::nullopt;
}
void QuobAdsAndroid::SetCacheStaticLimit(int limit) { Send(BRIDGE, "setCacheStaticLimit", limit); }
void QuobAdsAndroid::SetCacheVideoLimit(int limit) { Send(BRIDGE, "setCacheVideoLimit", limit); }
void QuobAdsAndroid::SetCachePanelLimit(int limit) { Send(BRIDGE, "setCachePanelLimit", limit); }
void QuobAdsAndroid::SetAutoCacheStaticState(bool enabled) { Send(BRIDGE, "setAutoCacheStaticState", enabled); }
void QuobAdsAndroid::SetAutoCacheVideoState(bool enabled) { Send(BRIDGE, "setAutoCacheVideoState", enabled); }
void QuobAdsAndroid::SetAutoCachePanelState(bool enabled) { Send(BRIDGE, "setAutoCachePanelState", enabled); }
void QuobAdsAndroid::LoadInterstitial() { Send(BRIDGE | CONTEXT, "loadInterstitial", context); }
void QuobAdsAndroid::ShowInterstitial() { Send(BRIDGE | CONTEXT, "showInterstitial", context); }
void QuobAdsAndroid::LoadInterstitialVideo() { Send(BRIDGE | CONTEXT, "loadInterstitialVideo", context); }
void QuobAdsAndroid::ShowInterstitialVideo() { Send(BRIDGE | CONTEXT, "showInterstitialVideo", context); }
void QuobAdsAndroid::InterstitialVideoDuration(int duration) { Send(BRIDGE, "interstitialVideoDuration", duration); }
void QuobAdsAndroid::LoadRewardedVideo() { Send(BRIDGE | CONTEXT, "loadRewardedVideo", context); }
void QuobAdsAndroid::ShowRewardedVideo() { Send(BRIDGE | CONTEXT, "showRewardedVideo", context); }
void QuobAdsAndroid::SetCloseableVideo(bool enabled) { Send(BRIDGE, "setCloseableVideo", enabled); }
void QuobAdsAndroid::LoadPlayable() { Send(BRIDGE | CONTEXT, "loadPlayable", context); }
void QuobAdsAndroid::ShowPlayable() { Send(BRIDGE | CONTEXT, "showPlayable", context); }
void QuobAdsAndroid::LoadPanel() { Send(BRIDGE | ACTIVITY | CONTEXT, "loadPanel", activity, context); }

void QuobAdsAndroid::ShowPanel(bool animated, AdOffset offset) {
  if (!Has(BRIDGE | ACTIVITY | CONTEXT)) return;
  const Java::Object javaOffset = Java::Current().New(AD_OFFSET_CLASS);
  Java::Current().Set(javaOffset, "x", offset.x);
  Java::Current().Set(javaOffset, "y", offset.y);
  Send(BRIDGE | ACTIVITY | CONTEXT, "showPanel", activity, context, animated, javaOffset);
}

void QuobAdsAndroid::HidePanel(bool animated) {
  Send(BRIDGE | ACTIVITY | CONTEXT, "hidePanel", activity, context, animated);
}
void QuobAdsAndroid::SetCampaignCappingState(bool enabled) { Send(BRIDGE, "setCampaignCappingState", enabled); }
void QuobAdsAndroid::SetCreativeCappingState(bool enabled) { Send(BRIDGE, "setCreativeCappingState", enabled); }
void QuobAdsAndroid::SetGameCappingState(bool enabled) { Send(BRIDGE, "setGameCappingState", enabled); }
void QuobAdsAndroid::SetCampaignInRowCappingState(bool enabled) {
  Send(BRIDGE, "setCampaignInRowCappingState", enabled);
}
void QuobAdsAndroid::SetCreativeInRowCappingState(bool enabled) {
  Send(BRIDGE, "setCreativeInRowCappingState", enabled);
}
void QuobAdsAndroid::SetGameInRowCappingState(bool enabled) { Send(BRIDGE, "setGameInRowCappingState", enabled); }
void QuobAdsAndroid::SetCampaignMaxLoadsCappingState(bool enabled) {
  Send(BRIDGE, "setCampaignMaxLoadsCappingState", enabled);
}
void QuobAdsAndroid::SetCreativeMaxLoadsCappingState(bool enabled) {
  Send(BRIDGE, "setCreativeMaxLoadsCappingState", enabled);
}
void QuobAdsAndroid::SetGameMaxLoadsCappingState(bool enabled) { Send(BRIDGE, "setGameMaxLoadsCappingState", enabled); }
void QuobAdsAndroid::SetCampaignsCappedByAdType(bool enabled) { Send(BRIDGE, "setCampaignsCappedByAdType", enabled); }
void QuobAdsAndroid::SetCreativeCappedByAdType(bool enabled) { Send(BRIDGE, "setCreativeCappedByAdType", enabled); }
void QuobAdsAndroid::SetGamesCappedByAdType(bool enabled) { Send(BRIDGE, "setGamesCappedByAdType", enabled); }
void QuobAdsAndroid::SetCampaignsInRowLimit(int limit) { Send(BRIDGE, "setCampaignsInRowLimit", limit); }
void QuobAdsAndroid::SetCreativeInRowLimit(int limit) { Send(BRIDGE, "setCreativeInRowLimit", limit); }
void QuobAdsAndroid::SetGameInRowLimit(int limit) { Send(BRIDGE, "setGameInRowLimit", limit); }
void QuobAdsAndroid::SetCappingPerCampaign(int limit) { Send(BRIDGE, "setCappingPerCampaign", limit); }
void QuobAdsAndroid::SetCappingPerCreative(int limit) { Send(BRIDGE, "setCappingPerCreative", limit); }
void QuobAdsAndroid::SetCappingPerGame(int limit) { Send(BRIDGE, "setCappingPerGame", limit); }
void QuobAdsAndroid::Print(const std::string& tag, const std::string& message) { Send(BRIDGE, "print", tag, message); }
void QuobAdsAndroid::SetInstallTrackingUrl(const std::string& url) { Send(BRIDGE, "setInstallTrackingUrl", url); }
void QuobAdsAndroid::SetSingularEnabled(bool enabled) { Send(BRIDGE, "setSingularEnabled", enabled); }
void QuobAdsAndroid::SetIsCappingEnabled(bool enabled) { Send(BRIDGE, "setIsCappingEnabled", enabled); }
bool QuobAdsAndroid::GetIsCappingEnabled() { return !Has(BRIDGE) || Java::AsBool(Send(BRIDGE, "getIsCappingEnabled")); }
void QuobAdsAndroid::SetProductionAppId(const std::string& id) { Send(BRIDGE, "setProductionAppId", id); }
void QuobAdsAndroid::SetPlatformName(const std::string& name) { Send(BRIDGE, "setPlatformName", name); }

}  // namespace Quobblix
