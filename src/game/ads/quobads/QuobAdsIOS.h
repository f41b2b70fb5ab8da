/*
 * Holds a set of native callbacks for the house-ad library, on top of the behaviour inherited from
 * QuobAdsDummy. The setters take them in groups, one for each kind of ad, and two more setters
 * take a single callback each. The static fields further down offer one slot for each callback
 * parameter. Because they are static inline, the program has one set of slots, shared by all
 * QuobAdsIOS objects and reachable without an object.
 */
#pragma once

#include "game/ads/quobads/InterfaceNativeBridge.h"

namespace Quobblix {

// For a build whose house-ad library calls back directly: the library's calls do nothing yet, and the callbacks are
// kept for it under the names of the facade's receivers. Capping is not there.
class QuobAdsIOS : public QuobAdsDummy {
 public:
  // All six parameters have the same type, so the compiler accepts them in any order and only the
  // position tells them apart. Clicked stands before closed here, while the video and playable
  // groups put it after completed. There is no completed callback.
  void SetInterstitialEventCallbacks(NativeCallback onInterstitialLoadedCallback,
                                     NativeCallback onInterstitialOpenedCallback,
                                     NativeCallback onInterstitialClickedCallback,
                                     NativeCallback onInterstitialClosedCallback,
                                     NativeCallback onInterstitialNoFillCallback,
                                     NativeCallback onInterstitialErrorCallback) override;
  // Seven callbacks. An argument list copied from the interstitial setter would put the clicked
  // handler third, which is the place of closed here.
  void SetInterstitialVideoEventCallbacks(NativeCallback onInterstitialVideoLoadedCallback,
                                          NativeCallback onInterstitialVideoOpenedCallback,
                                          NativeCallback onInterstitialVideoClosedCallback,
                                          NativeCallback onInterstitialVideoCompletedCallback,
                                          NativeCallback onInterstitialVideoClickedCallback,
                                          NativeCallback onInterstitialVideoNoFillCallback,
                                          NativeCallback onInterstitialVideoErrorCallback) override;
  // Same order as the interstitial video group. The two groups stay separate here, although
  // QuobAdsWrapper marks both kinds as loaded when either reports it.
  void SetRewardedVideoEventCallbacks(NativeCallback onRewardedVideoLoadedCallback,
                                      NativeCallback onRewardedVideoOpenedCallback,
                                      NativeCallback onRewardedVideoClosedCallback,
                                      NativeCallback onRewardedVideoCompletedCallback,
                                      NativeCallback onRewardedVideoClickedCallback,
                                      NativeCallback onRewardedVideoNoFillCallback,
                                      NativeCallback onRewardedVideoErrorCallback) override;
  void SetPlayableEventCallbacks(NativeCallback onPlayableLoadedCallback, NativeCallback onPlayableOpenedCallback,
                                 NativeCallback onPlayableClosedCallback, NativeCallback onPlayableCompletedCallback,
                                 NativeCallback onPlayableClickedCallback, NativeCallback onPlayableNoFillCallback,
                                 NativeCallback onPlayableErrorCallback) override;
  // Panels have neither a closed nor a completed callback, and say show and click where the other
  // groups say opened and clicked.
  void SetPanelEventCallbacks(NativeCallback onPanelLoadedCallback, NativeCallback onPanelShowCallback,
                              NativeCallback onPanelClickCallback, NativeCallback onPanelNoFillCallback,
                              NativeCallback onPanelErrorCallback) override;
  void SetProductionAppIdRequest(NativeCallback onProductionAppIdRequest) override;
  // In C++ an override hides the base's other overloads of the same name. The using lines below
  // bring them back for both single callbacks, so that a call with another parameter type still
  // compiles on a QuobAdsIOS.
  void SetConversionModelUpdated(NativeCallback onConversionModelUpdated) override;
  using QuobAdsDummy::SetConversionModelUpdated;
  using QuobAdsDummy::SetProductionAppIdRequest;

  // Both throw std::logic_error.
  void SetIsCappingEnabled(bool enabled);
  bool GetIsCappingEnabled();

  // Being static, a slot holds one callback for the whole program: assigning it again replaces the
  // earlier one for every object.
  static inline NativeCallback OnInterstitialLoadedCallback;
  static inline NativeCallback OnInterstitialOpenedCallback;
  static inline NativeCallback OnInterstitialClickedCallback;
  static inline NativeCallback OnInterstitialClosedCallback;
  static inline NativeCallback OnInterstitialNoFillCallback;
  static inline NativeCallback OnInterstitialErrorCallback;
  static inline NativeCallback OnInterstitialVideoLoadedCallback;
  static inline NativeCallback OnInterstitialVideoOpenedCallback;
  static inline NativeCallback OnInterstitialVideoClosedCallback;
  // Completed has to be reported before closed to count as a full view in QuobAdsWrapper, which
  // reads its flag at closing.
  static inline NativeCallback OnInterstitialVideoCompletedCallback;
  static inline NativeCallback OnInterstitialVideoClickedCallback;
  static inline NativeCallback OnInterstitialVideoNoFillCallback;
  static inline NativeCallback OnInterstitialVideoErrorCallback;
  static inline NativeCallback OnRewardedVideoLoadedCallback;
  static inline NativeCallback OnRewardedVideoOpenedCallback;
  static inline NativeCallback OnRewardedVideoClosedCallback;
  static inline NativeCallback OnRewardedVideoCompletedCallback;
  static inline NativeCallback OnRewardedVideoClickedCallback;
  static inline NativeCallback OnRewardedVideoNoFillCallback;
  static inline NativeCallback OnRewardedVideoErrorCallback;
  static inline NativeCallback OnPlayableLoadedCallback;
  static inline NativeCallback OnPlayableOpenedCallback;
  static inline NativeCallback OnPlayableClosedCallback;
  static inline NativeCallback OnPlayableCompletedCallback;
  static inline NativeCallback OnPlayableClickedCallback;
  static inline NativeCallback OnPlayableNoFillCallback;
  static inline NativeCallback OnPlayableErrorCallback;
  static inline NativeCallback OnPanelLoadedCallback;
  static inline NativeCallback OnPanelShowCallback;
  static inline NativeCallback OnPanelClickCallback;
  static inline NativeCallback OnPanelNoFillCallback;
  static inline NativeCallback OnPanelErrorCallback;
  static inline NativeCallback OnProductionAppIdRequest;
  static inline NativeCallback OnConversionModelUpdated;
};

}  // namespace Quobblix
