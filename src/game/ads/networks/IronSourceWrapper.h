#pragma once

#include "game/ads/clients/AdClients.h"
#include "game/ads/core/AdService.h"

namespace Quobblix {

// The mediation network: interstitials, rewarded videos and banners, with the player's privacy passed on and each
// impression's revenue reported. It needs its client library, which this build lacks.
class IronSourceWrapper : public AdService, public MediationEvents {
 public:
  static constexpr int WAIT_ITERATION_LIMIT = 3;
  // How long a show waits for its impression before it is counted without revenue.
  static constexpr double SHOW_TRACK_DELAY = 1;

  IronSourceWrapper() : AdService(SERVICE_IRONSOURCE) {}

  void SetData(const AppConfigAdNetwork& network) override;
  void OnAppPause(bool paused) override;
  void Init() override;
  bool LoadAd(AdData& ad, const std::optional<AdPreferences>& preferences) override;
  bool ShowAd(AdData& ad) override;
  void HideBannerAd() override;
  void Update() override;
  void UpdateConversionValue() {}

  void InterstitialAdReadyEvent() override;
  void InterstitialAdLoadFailedEvent(const Error& error) override;
  void InterstitialAdOpenedEvent() override;
  void InterstitialAdShowSucceededEvent() override;
  void InterstitialAdShowFailedEvent(const Error& error) override;
  void InterstitialAdClickedEvent() override;
  void InterstitialAdClosedEvent() override;
  void RewardedVideoAdReadyEvent() override;
  void RewardedVideoAvailabilityChangedEvent(bool available) override;
  void RewardedVideoLoadFailedEvent(const Error& error) override;
  void RewardedVideoAdOpenedEvent() override;
  void RewardedVideoAdStartedEvent() override;
  void RewardedVideoAdEndedEvent() override;
  void RewardedVideoAdRewardedEvent() override;
  void RewardedVideoAdShowFailedEvent(const Error& error) override;
  void RewardedVideoAdClickedEvent() override;
  void RewardedVideoAdClosedEvent() override;
  void BannerAdLoadedEvent() override;
  void BannerAdLoadFailedEvent(const Error& error) override;
  void BannerAdClickedEvent() override;
  void BannerAdScreenPresentedEvent() override;
  void BannerAdScreenDismissedEvent() override;
  void BannerAdLeftApplicationEvent() override;
  void ImpressionSuccessEvent(const Impression& data) override;
  void SegmentReceivedEvent(const std::string& name) override;

  const std::string& AppKey() const { return APP_KEY; }

 private:
  IronSourceMediationClient& Client() const;
  void UpdateUserSegment();
  void SetPrivacyMetaData();
  // Counts the show once, when its impression comes or a second after its opening without one.
  void TrackAdShow(const std::string& ad_type);

  std::string APP_KEY;
  bool completed = false;
  bool wait_for_reward = false;
  int iteration_count = 0;
  std::string last_shown_ad_type;
  bool impression_success_event_called = false;
  // While a show waits for its impression: seconds left, and its type.
  std::optional<double> show_track_due;
  std::string show_track_type;
  bool show_tracked = false;
  DESIGNER_FIELDS(IronSourceWrapper, AdService)
};

}  // namespace Quobblix
