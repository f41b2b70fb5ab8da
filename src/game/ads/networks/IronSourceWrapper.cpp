/*
 * Drives the IronSource mediation client for interstitials, videos and banners: load and show
 * requests become client calls, and the client's events come back as ad states, tracking and
 * completion. SetData picks the app key, then Init passes on privacy and segment data, starts the
 * client and subscribes this object to its events. Two results are settled later, in Update:
 * whether a closed video paid, and whether an opened show is counted without its impression. Both
 * rest on flags that the events set, so a video's end is reported only while Update keeps running.
 */
#include "game/ads/networks/IronSourceWrapper.h"

#include "engine/base/Log.h"
#include "game/ads/core/AdServices.h"
#include "game/analytics/clients/AnalyticsClients.h"
#include "game/bridges/PackageVersions.h"
#include "game/bridges/SDKDebug.h"
#include "game/bridges/SystemUtils.h"
#include "game/bridges/TimeUtils.h"
#include "game/storage/SavedData.h"

namespace Quobblix {
namespace {

constexpr std::string_view INTERSTITIAL = AdData::TYPE_INTERSTITIAL;
constexpr std::string_view VIDEO = AdData::TYPE_VIDEO;
constexpr std::string_view BANNER = AdData::TYPE_BANNER;

void Say(std::string text) { SDKDebug::Log(SDKDebug::ServiceName::IronSourceMediation, std::move(text)); }

// These versions are fixed text, not read from the libraries, so they must be edited by hand when
// a bundled package changes.
class IronSourceMediationPackageVersions : public IOnPackageVersionAdd {
 public:
  void OnPackageVersionAdd(std::vector<PackageVersion>& versions) const override {
    versions.push_back({"Iron Source Mediation Package", "1.1.49", DateTime({2022, 11, 21})});
    for (const auto& [name, version] : {std::pair{"IronSource SDK", "7.2.5"},
                                        {"AdColony SDK", "4.3.13"},
                                        {"IS AdColony Adapter", "4.8.0"},
                                        {"AdMob SDK", "21.2.0"},
                                        {"IS AdMob Adapter", "4.3.31"},
                                        {"StagixAds SDK", "4.4.1"},
                                        {"IS StagixAds Adapter", "4.3.24"},
                                        {"Vungle SDK", "6.12.0"},
                                        {"IS Vungle Adapter", "4.3.18"},
                                        {"InMobi SDK", "10.0.8"},
                                        {"IS InMobi Adapter", "4.3.15"}}) {
      versions.push_back({name, version});
    }
  }
};

// The initializer runs for its effect, registering the class during static initialization; the
// value itself is not read, hence maybe_unused.
[[maybe_unused]] const bool REGISTERED = PackageVersions::Register<IronSourceMediationPackageVersions>();

}  // namespace

REGISTER(IronSourceWrapper)

IronSourceMediationClient& IronSourceWrapper::Client() const {
  // LoadAd and ShowAd catch this throw and return false, and OnAppPause tests the pointer
  // beforehand. Init, HideBannerAd and the other users let it pass to their caller.
  const auto& client = AdClients::Instance().ironSource;
  if (!client) throw std::runtime_error("IronSource Mediation: this build has no client library");
  return *client;
}

void IronSourceWrapper::SetData(const AppConfigAdNetwork& network) {
  AdService::SetData(network);
  // The key is fixed by the age known at this moment, so the age has to be settled before SetData,
  // and SetData has to run before Init. A later change of age does not touch the key until SetData
  // runs again.
  APP_KEY = AdServices::Privacy().age_over_kids_protection_limit() ? Settings().key1_no_comp : Settings().key1;
}

void IronSourceWrapper::OnAppPause(bool paused) {
  // The pointer is tested first because Client() throws without a library; a pause is then simply
  // ignored.
  if (AdClients::Instance().ironSource) Client().OnApplicationPause(paused);
}

// Translates two answers, age and consent, into the flags of the client and of the networks behind
// it. A player under the limit who gave consent still yields consent false, child "true" and
// device id opt-out "true". One over the limit with consent yields true, "false" and "false"; one
// over the limit without consent yields false, "false" and "true".
void IronSourceWrapper::SetPrivacyMetaData() {
  const AdPrivacy& privacy = AdServices::Privacy();
  const bool over = privacy.age_over_kids_protection_limit();
  // Consent counts only together with the age, so a stored yes from a player under the limit has
  // no effect.
  const bool consent = over && privacy.consent_to_collect_data();
  const std::string child = over ? "false" : "true";
  IronSourceMediationClient& client = Client();
  client.SetConsent(consent);
  client.SetMetaData("do_not_sell", "true");
  client.SetMetaData("is_child_directed", child);
  client.SetMetaData("is_deviceid_optout", over && consent ? "false" : "true");
  for (const char* key : {"AdColony_COPPA", "AppLovin_AgeRestrictedUser", "AdMob_TFCD", "AdMob_TFUA"}) {
    client.SetMetaData(key, child);
  }
  // This key takes a digit where the other child flags take the words "true" and "false", so it
  // cannot join either loop.
  client.SetMetaData("Pangle_COPPA", over ? "0" : "1");
  for (const char* key :
       {"StagixAds_coppa", "Vungle_coppa", "InMobi_AgeRestricted", "Chartboost_Coppa", "META_Mixed_Audience"}) {
    client.SetMetaData(key, child);
  }
}

void IronSourceWrapper::Init() {
  SDKDebug::InitDebugService(SDKDebug::ServiceName::IronSourceMediation);
  // Without a key the client is left untouched and the state is not raised to enabled.
  if (APP_KEY.empty()) return;
  // Privacy flags and segment go in before the client starts, so that its first requests already
  // carry them.
  SetPrivacyMetaData();
  UpdateUserSegment();
  Client().Init(APP_KEY);
  Client().Subscribe(*this);
  Client().ValidateIntegration();
  Say("IronSource Mediation: Initialized with app key: " + APP_KEY);
  state = STATE_ENABLED;
}

void IronSourceWrapper::UpdateUserSegment() {
  const Session& session = SavedData::CurrentSession();
  // The segment pairs the first launch time with a "newUser" mark, "1" in the first run and "0"
  // afterwards.
  Client().SetSegment(
      {static_cast<long long>(session.first_launch_timestamp), {{"newUser", session.first_run ? "1" : "0"}}});
}

// Returns true when a request has been sent or a video is already at hand; the outcome of a
// request arrives later through the ready and failed events. Any state but empty is refused, which
// keeps a loading or loaded ad from being requested twice.
bool IronSourceWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>& preferences) {
  if (ad.state != AdData::STATE_EMPTY) return false;
  try {
    if (ad.type == INTERSTITIAL) {
      Say("IronSource Mediation: Load interstitial ad");
      Client().LoadInterstitial();
      ad.SetStartedLoading();
    } else if (ad.type == VIDEO) {
      // The client may already hold a video, so the ad is marked loaded at once, with no request
      // and no loaded event tracked from here.
      if (Client().IsRewardedVideoAvailable()) {
        ad.SetLoaded();
        return true;
      }
      Say("IronSource Mediation: Load video ad");
      Client().LoadRewardedVideo();
      ad.SetStartedLoading();
    } else if (ad.type == BANNER && preferences) {
      Say("IronSource Mediation: Load banner ad");
      const auto position = preferences->banner_position == AdPreferences::BannerPosition::TOP
                                ? IronSourceMediationClient::BannerPosition::Top
                                : IronSourceMediationClient::BannerPosition::Bottom;
      // Standard remains for any size other than LARGE or SMART.
      IronSourceMediationClient::BannerSize size = IronSourceMediationClient::BannerSize::Standard;
      if (preferences->banner_size == AdPreferences::BannerSize::LARGE) {
        size = IronSourceMediationClient::BannerSize::Large;
      } else if (preferences->banner_size == AdPreferences::BannerSize::SMART) {
        size = IronSourceMediationClient::BannerSize::Smart;
      }
      Client().LoadBanner(size, position);
      // Hidden straight after the request, so that a loaded banner stays out of sight until ShowAd
      // calls DisplayBanner.
      Client().HideBanner();
      ad.SetStartedLoading();
    } else {
      ad.SetFailedToLoad();
      return false;
    }
    return true;
  } catch (const std::exception& error) {
    Log::Warning("IronSource LoadAd exception: {}", error.what());
    // Counted as a failed load, so that the retry delay holds it back.
    if (ad.state == AdData::STATE_EMPTY) ad.SetFailedToLoad();
    return false;
  }
}

// True means that the client was told to show the ad, not that it appeared; a failure after that
// comes as a show-failed event. An ad without a location is shown with an empty placement name.
bool IronSourceWrapper::ShowAd(AdData& ad) {
  AdService::ShowAd(ad);
  const std::string placement = ad.ad_location ? std::string(ad.ad_location->keyword) : "";
  try {
    if (ad.type == INTERSTITIAL) {
      if (!Client().IsInterstitialReady()) {
        // The ad was thought loaded but the client has none. Emptying it lets LoadAd accept it
        // again, since that method takes nothing but empty ads.
        ad.SetEmpty();
        return false;
      }
      // Kept because ImpressionSuccessEvent tracks the show under this type. The impression flag
      // is cleared before the client call, so that the previous show's impression does not stand
      // in for this one's.
      last_shown_ad_type = INTERSTITIAL;
      impression_success_event_called = false;
      Say("IronSource Mediation: Show interstitial ad");
      Client().ShowInterstitial(placement);
      // Set after the client call, so an exception thrown by that call skips this line.
      state = STATE_SHOWING_AD;
      return true;
    }
    if (ad.type == VIDEO) {
      if (!Client().IsRewardedVideoAvailable()) {
        ad.SetEmpty();
        return false;
      }
      last_shown_ad_type = VIDEO;
      impression_success_event_called = false;
      Say("IronSource Mediation: Show video ad");
      Client().ShowRewardedVideo(placement);
      // Clears the previous video's reward. Without this, a video closed early would pay if the
      // one before it had been rewarded.
      completed = false;
      state = STATE_SHOWING_AD;
      return true;
    }
    if (ad.type == BANNER) {
      Say("IronSource Mediation: Show banner ad");
      // The state is not moved to showing for a banner, so AdServices does not take it for an ad
      // on screen.
      Client().DisplayBanner();
      return true;
    }
    return false;
  } catch (const std::exception& error) {
    Log::Warning("IronSource ShowAd exception: {}", error.what());
    return false;
  }
}

void IronSourceWrapper::HideBannerAd() {
  Say("IronSource Mediation: Hide banner ad");
  Client().HideBanner();
}

// Runs two independent waits: one in seconds for a show's impression, one in updates for a closed
// video's reward.
void IronSourceWrapper::Update() {
  AdService::Update();
  if (show_track_due) {
    *show_track_due -= TimeUtils::capped_unscaled_delta_time();
    // With a delay of 1 and steps of 0.4 the remainder goes 0.6, 0.2, -0.2, so the third update
    // ends the wait. The timer is cleared before anything is tracked, so one opening leads to one
    // check.
    if (*show_track_due <= 0) {
      show_track_due.reset();
      // Both flags are needed. TrackAdShow clears show_tracked at the opening, even if the
      // impression came just before it; the impression flag then still prevents a second count.
      if (!impression_success_event_called && !show_tracked) {
        show_tracked = true;
        Say("IronSource Mediation: tracking shown ad without additional impression data");
        TrackEvent(EVENT_SHOW, location_showing, show_track_type);
      }
    }
  }
  if (!wait_for_reward) return;
  // The reward event may come after the close event, so a video without a reward is given some
  // updates of grace. With the limit at 3, the count goes from 0 to 4 over four updates and the
  // fifth settles it as unpaid. A reward that comes in between is settled by the next update.
  if (!completed && iteration_count <= WAIT_ITERATION_LIMIT) {
    ++iteration_count;
    return;
  }
  Say(fmt::format("IronSource Mediation: Event video ad gave reward in update: {}", completed ? "True" : "False"));
  // The wait is ended before completion is reported, so the same close cannot be reported again by
  // a later update.
  wait_for_reward = false;
  iteration_count = 0;
  AdCompleted(completed);
  state = STATE_ENABLED;
  TrackEvent(EVENT_FINISHED, location_showing, std::string(VIDEO));
  SetAdEmpty({}, VIDEO);
}

// Starts the wait for the impression rather than tracking at once, because the impression brings
// the network and revenue that belong to the show event. ImpressionSuccessEvent or Update then
// does the tracking, whichever comes first.
void IronSourceWrapper::TrackAdShow(const std::string& ad_type) {
  show_tracked = false;
  show_track_type = ad_type;
  // The first frame's step counts too, so the wait is at least a frame.
  show_track_due = SHOW_TRACK_DELAY;
}

void IronSourceWrapper::InterstitialAdReadyEvent() {
  Say("IronSource Mediation: Event interstitial ad loaded");
  SetAdLoaded({}, INTERSTITIAL);
  TrackEvent(EVENT_LOADED, location_showing, std::string(INTERSTITIAL));
}

void IronSourceWrapper::InterstitialAdLoadFailedEvent(const Error&) {
  Say("IronSource Mediation: Event failed to load interstitial ad ");
  SetAdFailedToLoad({}, INTERSTITIAL);
}

void IronSourceWrapper::InterstitialAdOpenedEvent() {
  Say("IronSource Mediation: Event interstitial ad opened");
  TrackAdShow(std::string(INTERSTITIAL));
}

void IronSourceWrapper::InterstitialAdShowSucceededEvent() {
  Say("IronSource Mediation: Event interstitial ad shown successfully");
}

// Marked as a failed load rather than as empty, so the retry delay applies before the next
// attempt, and the caller is told that the show did not complete.
void IronSourceWrapper::InterstitialAdShowFailedEvent(const Error&) {
  Say("IronSource Mediation: Event failed to show interstitial ad");
  SetAdFailedToLoad({}, INTERSTITIAL);
  AdCompleted(false);
}

void IronSourceWrapper::InterstitialAdClickedEvent() {
  Say("IronSource Mediation: Event interstitial ad clicked");
  TrackEvent(EVENT_CLICK, location_showing, std::string(INTERSTITIAL));
}

void IronSourceWrapper::InterstitialAdClosedEvent() {
  Say("IronSource Mediation: Event interstitial ad closed");
  // An interstitial has no reward to wait for, so closing it counts as completed, unlike a video,
  // which Update settles.
  AdCompleted(true);
  state = STATE_ENABLED;
  TrackEvent(EVENT_FINISHED, location_showing, std::string(INTERSTITIAL));
  SetAdEmpty({}, INTERSTITIAL);
  // A video marked loaded may have lapsed in the meantime. If the client no longer has one, the
  // mark is dropped so that a new load can start; closing a video makes the same check on
  // interstitials.
  if (!Client().IsRewardedVideoAvailable() && GetAdState({}, VIDEO) == AdData::STATE_LOADED) SetAdEmpty({}, VIDEO);
}

void IronSourceWrapper::RewardedVideoAdReadyEvent() {
  Say("IronSource Mediation: Event video ad loaded");
  SetAdLoaded({}, VIDEO);
  TrackEvent(EVENT_LOADED, location_showing, std::string(VIDEO));
}

// Only the change to available is acted on, and it counts as a normal load. A lost video is
// noticed when ShowAd asks for it or when an interstitial closes.
void IronSourceWrapper::RewardedVideoAvailabilityChangedEvent(bool available) {
  if (available) RewardedVideoAdReadyEvent();
}

void IronSourceWrapper::RewardedVideoLoadFailedEvent(const Error& error) {
  Say("IronSource Mediation: Event video ad failed loading\nReason: " + error.description);
  SetAdFailedToLoad({}, VIDEO);
}

void IronSourceWrapper::RewardedVideoAdOpenedEvent() {
  Say("IronSource Mediation: Event video ad opened");
  TrackAdShow(std::string(VIDEO));
}

void IronSourceWrapper::RewardedVideoAdStartedEvent() { Say("IronSource Mediation: Event video ad started"); }
void IronSourceWrapper::RewardedVideoAdEndedEvent() { Say("IronSource Mediation: Event video ad ended"); }

// Just records the reward. Update reports it, and only after the close event has started the wait.
void IronSourceWrapper::RewardedVideoAdRewardedEvent() {
  Say("IronSource Mediation: Event video ad gave reward");
  completed = true;
}

void IronSourceWrapper::RewardedVideoAdShowFailedEvent(const Error&) {
  Say("IronSource Mediation: Event failed to show video ad");
  SetAdFailedToLoad({}, VIDEO);
  AdCompleted(false);
}

void IronSourceWrapper::RewardedVideoAdClickedEvent() {
  Say("IronSource Mediation: Event video ad clicked");
  TrackEvent(EVENT_CLICK, location_showing, std::string(VIDEO));
}

// Does not complete the ad here; it starts the wait that Update ends. The count restarts at zero
// so that each close gets the full grace period.
void IronSourceWrapper::RewardedVideoAdClosedEvent() {
  Say("IronSource Mediation: Event video ad closed");
  iteration_count = 0;
  wait_for_reward = true;
  if (!Client().IsInterstitialReady() && GetAdState({}, INTERSTITIAL) == AdData::STATE_LOADED) {
    SetAdEmpty({}, INTERSTITIAL);
  }
}

void IronSourceWrapper::BannerAdLoadedEvent() {
  Say("IronSource Mediation: Event banner ad loaded");
  SetAdLoaded({}, BANNER);
}

void IronSourceWrapper::BannerAdLoadFailedEvent(const Error&) {
  Say("IronSource Mediation: Event failed to load banner ad");
  SetAdFailedToLoad({}, BANNER);
}

void IronSourceWrapper::BannerAdClickedEvent() {
  Say("IronSource Mediation: Event banner ad clicked");
  TrackEvent(EVENT_CLICK, location_showing, std::string(BANNER));
}

// The banner's screen events are logged and change neither ad states nor tracking.
void IronSourceWrapper::BannerAdScreenPresentedEvent() { Say("IronSource Mediation: Event banner ad shown"); }
void IronSourceWrapper::BannerAdScreenDismissedEvent() { Say("IronSource Mediation: Event banner ad closed"); }
void IronSourceWrapper::BannerAdLeftApplicationEvent() {
  Say("IronSource Mediation: Event banner ad left application");
}

// Joins the revenue to the show event if the show is still uncounted, and passes the revenue to
// the singular client, if there is one, for each impression.
void IronSourceWrapper::ImpressionSuccessEvent(const Impression& data) {
  impression_success_event_called = true;
  Say("IronSource Mediation: ImpressionSuccessEvent: _impression_data=" + data.ToString());
  const double revenue = SystemUtils::ConvertDoubleNullableToDouble(data.revenue);
  // A show is counted once: an impression after the wait has given up on it only reports the revenue.
  if (!show_tracked) {
    show_tracked = true;
    // Stops the countdown, since the show has now been counted with its revenue.
    show_track_due.reset();
    TrackEvent(EVENT_SHOW, location_showing, last_shown_ad_type,
               ImpressionData{"ironSource", data.ad_network, data.instance_name, data.ad_unit, "USD", revenue});
  }
  if (const auto& singular = AnalyticsClients::Instance().singular) {
    singular->AdRevenue({.platform = "IronSource",
                         .currency = "USD",
                         .revenue = revenue,
                         .ad_unit_id = data.instance_id,
                         .ad_unit_name = data.instance_name,
                         .impression_id = data.auction_id,
                         .network_name = data.ad_network,
                         .placement_name = data.placement,
                         .ad_type = data.ad_unit});
  }
}

void IronSourceWrapper::SegmentReceivedEvent(const std::string& name) {
  Say("IronSource Mediation: user's segment is '" + name + "'");
}

}  // namespace Quobblix
