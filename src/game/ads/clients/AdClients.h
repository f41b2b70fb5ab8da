#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Enum.h"
#include "engine/base/Singleton.h"

// All that the ad networks' services ask of the networks' client libraries. This build has none of them: each
// client below is null, so a network that the configuration keys fails to start and the core drops it. A build that
// has a library derives from its class, puts that into AdClients before the first scene, and brings every event to
// the main thread.
namespace Quobblix {

// What the mediation network reports. Its service answers each.
class MediationEvents {
 public:
  struct Error {
    int code = 0;
    std::string description;
  };
  // One shown ad, as the mediation tells of it.
  struct Impression {
    std::string auction_id;
    std::string ad_unit;
    std::string ad_network;
    std::string instance_name;
    std::string instance_id;
    std::string placement;
    std::optional<double> revenue;
    std::string ToString() const;
  };

  virtual ~MediationEvents() = default;
  virtual void InterstitialAdReadyEvent() = 0;
  virtual void InterstitialAdLoadFailedEvent(const Error& error) = 0;
  virtual void InterstitialAdOpenedEvent() = 0;
  virtual void InterstitialAdShowSucceededEvent() = 0;
  virtual void InterstitialAdShowFailedEvent(const Error& error) = 0;
  virtual void InterstitialAdClickedEvent() = 0;
  virtual void InterstitialAdClosedEvent() = 0;
  virtual void RewardedVideoAdReadyEvent() = 0;
  virtual void RewardedVideoAvailabilityChangedEvent(bool available) = 0;
  virtual void RewardedVideoLoadFailedEvent(const Error& error) = 0;
  virtual void RewardedVideoAdOpenedEvent() = 0;
  virtual void RewardedVideoAdStartedEvent() = 0;
  virtual void RewardedVideoAdEndedEvent() = 0;
  virtual void RewardedVideoAdRewardedEvent() = 0;
  virtual void RewardedVideoAdShowFailedEvent(const Error& error) = 0;
  virtual void RewardedVideoAdClickedEvent() = 0;
  virtual void RewardedVideoAdClosedEvent() = 0;
  virtual void BannerAdLoadedEvent() = 0;
  virtual void BannerAdLoadFailedEvent(const Error& error) = 0;
  virtual void BannerAdClickedEvent() = 0;
  virtual void BannerAdScreenPresentedEvent() = 0;
  virtual void BannerAdScreenDismissedEvent() = 0;
  virtual void BannerAdLeftApplicationEvent() = 0;
  virtual void ImpressionSuccessEvent(const Impression& data) = 0;
  virtual void SegmentReceivedEvent(const std::string& name) = 0;
};

// The mediation network's client.
class IronSourceMediationClient {
 public:
  enum class BannerSize { Standard, Large, Smart };
  enum class BannerPosition { Top = 1, Bottom = 2 };
  struct Segment {
    long long user_creation_date = 0;
    // By name, such as "newUser".
    std::map<std::string, std::string> custom;
  };

  virtual ~IronSourceMediationClient() = default;
  virtual void SetConsent(bool consent) = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void SetSegment(const Segment& segment) = 0;
  // Its events go there from now on.
  virtual void Subscribe(MediationEvents& events) = 0;
  virtual void Init(const std::string& appKey) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void OnApplicationPause(bool paused) = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;
  virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
  virtual void HideBanner() = 0;
  virtual void DisplayBanner() = 0;
};

// The first kids-safe network's client: one for interstitials and one for videos, each by placement id.
class SuperAwesomeClient {
 public:
  NAMED_MEMBER_ENUM(Event, adLoaded, adEmpty, adFailedToLoad, adAlreadyLoaded, adShown, adFailedToShow, adClicked,
                    adEnded, adClosed)
  enum class Kind { Interstitial, Video };
  using Callback = std::function<void(int placement_id, Event event)>;

  virtual ~SuperAwesomeClient() = default;
  virtual void Init(bool logging) = 0;
  virtual void SetConfigurationProduction(Kind kind) = 0;
  virtual void SetTestMode(Kind kind, bool enabled) = 0;
  virtual void SetOrientationLandscape(Kind kind) = 0;
  // The video's close button: shown, after a warning, or none.
  virtual void SetCloseButton(bool shownWithWarning) = 0;
  virtual void SetCallback(Kind kind, Callback callback) = 0;
  virtual void Load(Kind kind, int placement_id) = 0;
  virtual bool HasAdAvailable(Kind kind, int placement_id) = 0;
  virtual void Play(Kind kind, int placement_id) = 0;
};

// What the second kids-safe network reports, each with a text that its service does not read.
class KidozEvents {
 public:
  virtual ~KidozEvents() = default;
  virtual void InterstitialOpened(const std::string&) = 0;
  virtual void InterstitialClosed(const std::string&) = 0;
  virtual void InterstitialLoaded(const std::string&) = 0;
  virtual void InterstitialFailedToLoad(const std::string&) = 0;
  virtual void InterstitialNoFill(const std::string&) = 0;
  virtual void RewardedVideoCompleted(const std::string&) = 0;
  virtual void RewardedVideoStarted(const std::string&) = 0;
  virtual void RewardedVideoOpened(const std::string&) = 0;
  virtual void RewardedVideoClosed(const std::string&) = 0;
  virtual void RewardedVideoLoaded(const std::string&) = 0;
  virtual void RewardedVideoFailedToLoad(const std::string&) = 0;
  virtual void RewardedVideoNoFill(const std::string&) = 0;
};

class KidozClient {
 public:
  virtual ~KidozClient() = default;
  virtual void Init(const std::string& devId, const std::string& token) = 0;
  virtual void Subscribe(KidozEvents& events) = 0;
  virtual void LoadInterstitial(bool autoShow) = 0;
  virtual void LoadRewarded(bool autoShow) = 0;
  virtual bool IsInterstitialLoaded() = 0;
  virtual bool IsRewardedLoaded() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewarded() = 0;
};

// The clients in use; null for a network whose library the build lacks.
struct AdClients : Singleton<AdClients> {
  std::shared_ptr<IronSourceMediationClient> ironSource;
  std::shared_ptr<SuperAwesomeClient> superAwesome;
  std::shared_ptr<KidozClient> kidoz;
};

}  // namespace Quobblix
