#include "game/ads/quobads/QuobAdsIOS.h"

#include <stdexcept>

namespace Quobblix {

void QuobAdsIOS::SetInterstitialEventCallbacks(NativeCallback onInterstitialLoadedCallback,
                                               NativeCallback onInterstitialOpenedCallback,
                                               NativeCallback onInterstitialClickedCallback,
                                               NativeCallback onInterstitialClosedCallback,
                                               NativeCallback onInterstitialNoFillCallback,
                                               NativeCallback onInterstitialErrorCallback) {
  OnInterstitialLoadedCallback = std::move(onInterstitialLoadedCallback);
  OnInterstitialOpenedCallback = std::move(onInterstitialOpenedCallback);
  OnInterstitialClickedCallback = std::move(onInterstitialClickedCallback);
  OnInterstitialClosedCallback = std::move(onInterstitialClosedCallback);
  OnInterstitialNoFillCallback = std::move(onInterstitialNoFillCallback);
  OnInterstitialErrorCallback = std::move(onInterstitialErrorCallback);
}

void QuobAdsIOS::SetInterstitialVideoEventCallbacks(NativeCallback onInterstitialVideoLoadedCallback,
                                                    NativeCallback onInterstitialVideoOpenedCallback,
                                                    NativeCallback onInterstitialVideoClosedCallback,
                                                    NativeCallback onInterstitialVideoCompletedCallback,
                                                    NativeCallback onInterstitialVideoClickedCallback,
                                                    NativeCallback onInterstitialVideoNoFillCallback,
                                                    NativeCallback onInterstitialVideoErrorCallback) {
  OnInterstitialVideoLoadedCallback = std::move(onInterstitialVideoLoadedCallback);
  OnInterstitialVideoOpenedCallback = std::move(onInterstitialVideoOpenedCallback);
  OnInterstitialVideoClosedCallback = std::move(onInterstitialVideoClosedCallback);
  OnInterstitialVideoCompletedCallback = std::move(onInterstitialVideoCompletedCallback);
  OnInterstitialVideoClickedCallback = std::move(onInterstitialVideoClickedCallback);
  OnInterstitialVideoNoFillCallback = std::move(onInterstitialVideoNoFillCallback);
  OnInterstitialVideoErrorCallback = std::move(onInterstitialVideoErrorCallback);
}

void QuobAdsIOS::SetRewardedVideoEventCallbacks(NativeCallback onRewardedVideoLoadedCallback,
                                                NativeCallback onRewardedVideoOpenedCallback,
                                                NativeCallback onRewardedVideoClosedCallback,
                                                NativeCallback onRewardedVideoCompletedCallback,
                                                NativeCallback onRewardedVideoClickedCallback,
                                                NativeCallback onRewardedVideoNoFillCallback,
                                                NativeCallback onRewardedVideoErrorCallback) {
  OnRewardedVideoLoadedCallback = std::move(onRewardedVideoLoadedCallback);
  OnRewardedVideoOpenedCallback = std::move(onRewardedVideoOpenedCallback);
  OnRewardedVideoClosedCallback = std::move(onRewardedVideoClosedCallback);
  OnRewardedVideoCompletedCallback = std::move(onRewardedVideoCompletedCallback);
  OnRewardedVideoClickedCallback = std::move(onRewardedVideoClickedCallback);
  OnRewardedVideoNoFillCallback = std::move(onRewardedVideoNoFillCallback);
  OnRewardedVideoErrorCallback = std::move(onRewardedVideoErrorCallback);
}

void QuobAdsIOS::SetPlayableEventCallbacks(NativeCallback onPlayableLoadedCallback,
                                           NativeCallback onPlayableOpenedCallback,
                                           NativeCallback onPlayableClosedCallback,
                                           NativeCallback onPlayableCompletedCallback,
                                           NativeCallback onPlayableClickedCallback,
                                           NativeCallback onPlayableNoFillCallback,
                                           NativeCallback onPlayableErrorCallback) {
  OnPlayableLoadedCallback = std::move(onPlayableLoadedCallback);
  OnPlayableOpenedCallback = std::move(onPlayableOpenedCallback);
  OnPlayableClosedCallback = std::move(onPlayableClosedCallback);
  OnPlayableCompletedCallback = std::move(onPlayableCompletedCallback);
  OnPlayableClickedCallback = std::move(onPlayableClickedCallback);
  OnPlayableNoFillCallback = std::move(onPlayableNoFillCallback);
  OnPlayableErrorCallback = std::move(onPlayableErrorCallback);
}

void QuobAdsIOS::SetPanelEventCallbacks(NativeCallback onPanelLoadedCallback, NativeCallback onPanelShowCallback,
                                        NativeCallback onPanelClickCallback, NativeCallback onPanelNoFillCallback,
                                        NativeCallback onPanelErrorCallback) {
  OnPanelLoadedCallback = std::move(onPanelLoadedCallback);
  OnPanelShowCallback = std::move(onPanelShowCallback);
  OnPanelClickCallback = std::move(onPanelClickCallback);
  OnPanelNoFillCallback = std::move(onPanelNoFillCallback);
  OnPanelErrorCallback = std::move(onPanelErrorCallback);
}

void QuobAdsIOS::SetProductionAppIdRequest(NativeCallback onProductionAppIdRequest) {
  OnProductionAppIdRequest = std::move(onProductionAppIdRequest);
}

void QuobAdsIOS::SetConversionModelUpdated(NativeCallback onConversionModelUpdated) {
  OnConversionModelUpdated = std::move(onConversionModelUpdated);
}

void QuobAdsIOS::SetIsCappingEnabled(bool) { throw std::logic_error("QuobAdsIOS: capping is not implemented"); }

bool QuobAdsIOS::GetIsCappingEnabled() { throw std::logic_error("QuobAdsIOS: capping is not implemented"); }

}  // namespace Quobblix
