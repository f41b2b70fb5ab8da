/*
 * Adapts two ad networks, SuperAwesome and Kidoz, to the same load, show and event cycle for
 * interstitials and videos. Keys depend on whether the player is over the age limit: SetData
 * stores the account keys, which Init needs, while SuperAwesome's placement ids are chosen again
 * at each load and show. SuperAwesome sends its events through one callback per kind into a shared
 * handler; Kidoz calls a separate method for each event. In both, a completed flag is set as the
 * show proceeds and handed to AdCompleted when the ad closes.
 */
#include "game/ads/networks/KidsNetworks.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "game/ads/core/AdServices.h"
#include "game/bridges/PackageVersions.h"
#include "game/bridges/SDKDebug.h"
#include "game/config/AppConfig.h"

namespace Quobblix {
namespace {

using Event = SuperAwesomeClient::Event;
using Kind = SuperAwesomeClient::Kind;

constexpr std::string_view INTERSTITIAL = AdData::TYPE_INTERSTITIAL;
constexpr std::string_view VIDEO = AdData::TYPE_VIDEO;

void SayAwesome(std::string text) { SDKDebug::Log(SDKDebug::ServiceName::SuperAwesome, std::move(text)); }
void SayKidoz(std::string text) { SDKDebug::Log(SDKDebug::ServiceName::Kidoz, std::move(text)); }

bool OverAge() { return AdServices::Privacy().age_over_kids_protection_limit(); }

// Whatever is not an interstitial becomes a video, so LoadAd and ShowAd reject other types before
// they get here.
Kind KindOf(std::string_view type) { return type == INTERSTITIAL ? Kind::Interstitial : Kind::Video; }

// Cuts at semicolons and keeps empty pieces: "12;34" gives "12" and "34", "12;" gives "12" and "",
// and an empty text gives one empty piece.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(';', start);
    // At the last piece end is npos, so the length is huge; substr cuts it to what is left of the
    // text.
    pieces.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return pieces;
    start = end + 1;
  }
}

class SuperAwesomePackageVersions : public IOnPackageVersionAdd {
 public:
  void OnPackageVersionAdd(std::vector<PackageVersion>& versions) const override {
    versions.push_back({"Super Awesome Package", "1.1.11", DateTime({2022, 11, 8})});
    versions.push_back({"SuperAwesome SDK", "8.4.3"});
  }
};

class KidozPackageVersions : public IOnPackageVersionAdd {
 public:
  void OnPackageVersionAdd(std::vector<PackageVersion>& versions) const override {
    versions.push_back({"Kidoz Package", "1.1.13", DateTime({2022, 8, 16})});
    versions.push_back({"Kidoz SDK", "8.9.7"});
  }
};

// The && registers the second class only if the first registration returns true.
[[maybe_unused]] const bool REGISTERED =
    PackageVersions::Register<SuperAwesomePackageVersions>() && PackageVersions::Register<KidozPackageVersions>();

}  // namespace

REGISTER(SuperAwesomeWrapper)
REGISTER(KidozWrapper)

SuperAwesomeClient& SuperAwesomeWrapper::Client() const {
  // LoadAd and ShowAd catch this throw and return false; Init lets it pass to its caller.
  const auto& client = AdClients::Instance().superAwesome;
  if (!client) throw std::runtime_error("SuperAwesome: this build has no client library");
  return *client;
}

void SuperAwesomeWrapper::SetData(const AppConfigAdNetwork& network) {
  AdService::SetData(network);
  // Read once from the age known now, so the age must be settled before this call and this call
  // must precede Init.
  app_key = OverAge() ? Settings().key1_no_comp : Settings().key1;
}

void SuperAwesomeWrapper::Init() {
  SDKDebug::InitDebugService(SDKDebug::ServiceName::SuperAwesome);
  SayAwesome("SuperAwesome: Init");
  // The key serves here as a switch: it is tested but not handed to the client. Without one the
  // network is not enabled.
  if (app_key.empty()) return;
  SuperAwesomeClient& client = Client();
  client.Init(true);
  // Interstitials and videos keep separate settings in the client, so production mode, test mode
  // and orientation are set for both.
  for (const Kind kind : {Kind::Interstitial, Kind::Video}) {
    client.SetConfigurationProduction(kind);
    client.SetTestMode(kind, false);
    client.SetOrientationLandscape(kind);
  }
  client.SetCloseButton(AppConfig::Instance().settings.value().super_awesome_skipable_ads);
  // The callbacks hold a bare pointer to this wrapper, so it has to live as long as the client may
  // call them.
  client.SetCallback(Kind::Interstitial, [this](int id, Event event) { InterstitialEvent(id, event); });
  client.SetCallback(Kind::Video, [this](int id, Event event) { RewardedVideoEvent(id, event); });
  state = STATE_ENABLED;
}

// Gives one number for each text, in the same order, and an empty list for a null pointer. Text
// that is not wholly a number becomes 0: "12" gives 12, while "12a", " 12", an empty piece and a
// number too large for int all give 0.
std::vector<int> SuperAwesomeWrapper::ParseStringArrToIntArr(const std::vector<std::string>* texts) {
  std::vector<int> ids;
  if (!texts) return ids;
  for (const std::string& text : *texts) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The end has to be checked as well, because from_chars accepts "12a" as 12 and merely stops
    // at the letter.
    ids.push_back(error == std::errc() && end == text.data() + text.size() ? id : 0);
  }
  return ids;
}

// The age is asked again at each call, so a change of age takes effect at the next load or show.
// Keys of "101;202" give the ids 101 and 202; empty keys give no ids.
std::vector<int> SuperAwesomeWrapper::PlacementIds(const AdData& ad) const {
  const std::string& keys = OverAge() ? ad.key_no_comp : ad.key;
  if (keys.empty()) return {};
  const std::vector<std::string> pieces = Split(keys);
  return ParseStringArrToIntArr(&pieces);
}

// Picks one of the ad's placements at random, which spreads the requests over them.
int SuperAwesomeWrapper::SelectKeyForLoad(const AdData& ad) const {
  const std::vector<int> ids = PlacementIds(ad);
  // Thrown for LoadAd to catch, which turns it into a failed load. It also keeps Range from being
  // asked to choose out of nothing.
  if (ids.empty()) throw std::runtime_error("the ad has no placement ids");
  // The list's size is passed as the upper end, so this relies on Range leaving that end out.
  return ids[Random::Range(0, static_cast<int>(ids.size()))];
}

// Takes the first listed placement that has an ad, whichever one was requested last. With
// "101;202" and an ad for 202 alone, it returns 202; with none ready it returns 0.
int SuperAwesomeWrapper::SelectKeyForShow(const AdData& ad) const {
  for (const int id : PlacementIds(ad)) {
    if (Client().HasAdAvailable(KindOf(ad.type), id)) return id;
  }
  return 0;
}

// Sends a request for one placement and returns true; the result comes later through HandleEvent.
// An ad that is not empty is refused, and an unsupported type is refused with its state unchanged.
bool SuperAwesomeWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>&) {
  if (ad.state != AdData::STATE_EMPTY) return false;
  try {
    if (ad.type != INTERSTITIAL && ad.type != VIDEO) return false;
    const int id = SelectKeyForLoad(ad);
    if (ad.type == INTERSTITIAL) {
      SayAwesome(fmt::format("SuperAwesome: Load Interstitial ad with key: {}", id));
    } else {
      SayAwesome(fmt::format("SuperAwesome: Load Video ad with key: {}", id));
    }
    Client().Load(KindOf(ad.type), id);
    // Reached only if the request did not throw, so after an exception the ad is still empty and
    // can be marked as failed below.
    ad.SetStartedLoading();
    return true;
  } catch (const std::exception& error) {
    SayAwesome(std::string("SuperAwesome: LoadAd exception: ") + error.what());
    // Counted as a failed load, so that the retry delay holds it back.
    if (ad.state == AdData::STATE_EMPTY) ad.SetFailedToLoad();
    return false;
  }
}

bool SuperAwesomeWrapper::ShowAd(AdData& ad) {
  AdService::ShowAd(ad);
  try {
    if (ad.type != INTERSTITIAL && ad.type != VIDEO) return false;
    const int id = SelectKeyForShow(ad);
    // Asked again because SelectKeyForShow falls back to 0 when no placement is ready. Emptying
    // the ad lets LoadAd take it up again.
    if (!Client().HasAdAvailable(KindOf(ad.type), id)) {
      ad.SetEmpty();
      return false;
    }
    SayAwesome(fmt::format("{}{}",
                           ad.type == INTERSTITIAL ? "SuperAwesome: Show Interstitial ad with key: "
                                                   : "SuperAwesome: Show Video ad with key: ",
                           id));
    Client().Play(KindOf(ad.type), id);
    state = STATE_SHOWING_AD;
    return true;
  } catch (const std::exception& error) {
    SayAwesome(std::string("SuperAwesome: ShowAd exception: ") + error.what());
    return false;
  }
}

void SuperAwesomeWrapper::InterstitialEvent(int placement_id, Event event) {
  HandleEvent(INTERSTITIAL, placement_id, event);
}

void SuperAwesomeWrapper::RewardedVideoEvent(int placement_id, Event event) { HandleEvent(VIDEO, placement_id, event); }

// Handles the events of both kinds, with the type telling them apart. Load events are accepted at
// any time, as an ad may load while nothing is showing.
void SuperAwesomeWrapper::HandleEvent(std::string_view type, int placement_id, Event event) {
  const bool showing = state == STATE_SHOWING_AD;
  const bool showOnly = event == Event::adFailedToShow || event == Event::adEnded || event == Event::adClosed;
  // Drops the end of a show when none is running, so a stray close cannot complete an ad or empty
  // a loaded one.
  if (showOnly && !showing) return;
  static constexpr std::pair<Event, std::string_view> WORDS[] = {{Event::adLoaded, "loaded"},
                                                                 {Event::adEmpty, "empty"},
                                                                 {Event::adFailedToLoad, "failed to load"},
                                                                 {Event::adAlreadyLoaded, "already loaded"},
                                                                 {Event::adShown, "shown"},
                                                                 {Event::adFailedToShow, "failed to show"},
                                                                 {Event::adClicked, "clicked"},
                                                                 {Event::adEnded, "ended"},
                                                                 {Event::adClosed, "closed"}};
  const auto word = std::ranges::find(WORDS, event, &std::pair<Event, std::string_view>::first);
  // An event without a row in WORDS is left here, before the switch, so a new event needs both a
  // row and a case.
  if (word == std::end(WORDS)) return;
  SayAwesome(
      fmt::format("{}{} with placement id: {}",
                  type == INTERSTITIAL ? "SuperAwesome: Event Interstitial ad " : "SuperAwesome: Event Video ad ",
                  word->second, placement_id));
  const std::string adType(type);
  switch (event) {
    case Event::adLoaded:
      SetAdLoaded({}, type);
      TrackEvent(EVENT_LOADED, location_showing, adType);
      break;
    case Event::adEmpty:
    // Having no ad and failing to load are treated alike: the ad becomes empty, whereas Kidoz
    // marks such ads as failed.
    case Event::adFailedToLoad: SetAdEmpty({}, type); break;
    // The ad was there before this request, so it is marked loaded but no new loaded event is
    // tracked.
    case Event::adAlreadyLoaded: SetAdLoaded({}, type); break;
    case Event::adShown:
      AdStarted();
      // An interstitial counts as completed once shown. A video starts as not completed and must
      // reach adEnded: shown, ended, closed reports true, while shown, closed reports false.
      completed = type == INTERSTITIAL;
      TrackEvent(EVENT_SHOW, location_showing, adType);
      break;
    case Event::adFailedToShow: AdCompleted(false); break;
    case Event::adClicked: TrackEvent(EVENT_CLICK, location_showing, adType); break;
    case Event::adEnded:
      if (type == VIDEO) completed = true;
      break;
    case Event::adClosed:
      AdCompleted(completed);
      TrackEvent(EVENT_FINISHED, location_showing, adType);
      SetAdEmpty({}, type);
      break;
  }
}

KidozClient& KidozWrapper::Client() const {
  // LoadAd and ShowAd catch this throw and return false; Init lets it pass to its caller.
  const auto& client = AdClients::Instance().kidoz;
  if (!client) throw std::runtime_error("Kidoz: this build has no client library");
  return *client;
}

// Kidoz needs two credentials, and both are picked by the same age, so that an id is not paired
// with the other group's token.
void KidozWrapper::SetData(const AppConfigAdNetwork& network) {
  AdService::SetData(network);
  dev_id = OverAge() ? Settings().key1_no_comp : Settings().key1;
  token = OverAge() ? Settings().key2_no_comp : Settings().key2;
}

void KidozWrapper::Init() {
  SDKDebug::InitDebugService(SDKDebug::ServiceName::Kidoz);
  // Either credential missing leaves the client unstarted and the network not enabled.
  if (dev_id.empty() || token.empty()) return;
  Client().Init(dev_id, token);
  Client().Subscribe(*this);
  SayKidoz("Kidoz: Init");
  state = STATE_ENABLED;
}

bool KidozWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>&) {
  if (ad.state != AdData::STATE_EMPTY) return false;
  try {
    if (ad.type == INTERSTITIAL) {
      SayKidoz("Kidoz: Load interstitial ad");
      // Marked before the request goes out, so a result raised within the call is not overwritten
      // by the loading mark.
      ad.SetStartedLoading();
      Client().LoadInterstitial(false);
    } else if (ad.type == VIDEO) {
      SayKidoz("Kidoz: Load video ad");
      ad.SetStartedLoading();
      Client().LoadRewarded(false);
    } else {
      return false;
    }
    return true;
  } catch (const std::exception& error) {
    Log::Warning("Kidoz LoadAd exception: {}", error.what());
    if (ad.state == AdData::STATE_EMPTY) ad.SetFailedToLoad();
    return false;
  }
}

// Returns true once the client has been asked to show a loaded ad of the right type. Anything else
// returns false and does not move the state to showing.
bool KidozWrapper::ShowAd(AdData& ad) {
  AdService::ShowAd(ad);
  try {
    if (ad.type == INTERSTITIAL && Client().IsInterstitialLoaded()) {
      SayKidoz("Kidoz: Show interstitial ad");
      // Emptied before the show starts, so the close events below do not need to do it, unlike
      // SuperAwesome's, which empty the ad at the close.
      ad.SetEmpty();
      Client().ShowInterstitial();
    } else if (ad.type == VIDEO && Client().IsRewardedLoaded()) {
      SayKidoz("Kidoz: Show video ad");
      ad.SetEmpty();
      Client().ShowRewarded();
    } else {
      return false;
    }
    state = STATE_SHOWING_AD;
    return true;
  } catch (const std::exception& error) {
    Log::Warning("Kidoz ShowAd exception: {}", error.what());
    return false;
  }
}

void KidozWrapper::InterstitialOpened(const std::string&) {
  SayKidoz("Kidoz: Interstitial ad opened");
  AdStarted();
  // An interstitial has nothing to watch to the end, so opening it already makes it completed, and
  // InterstitialClosed passes that on.
  completed = true;
  TrackEvent(EVENT_SHOW, location_showing, std::string(INTERSTITIAL));
}
void KidozWrapper::InterstitialClosed(const std::string&) {
  SayKidoz("Kidoz: Interstitial ad closed");
  AdCompleted(completed);
  TrackEvent(EVENT_FINISHED, location_showing, std::string(INTERSTITIAL));
}
void KidozWrapper::InterstitialLoaded(const std::string&) {
  SayKidoz("Kidoz: Interstitial ad loaded");
  SetAdLoaded({}, INTERSTITIAL);
  TrackEvent(EVENT_LOADED, location_showing, std::string(INTERSTITIAL));
}
void KidozWrapper::InterstitialFailedToLoad(const std::string&) {
  SayKidoz("Kidoz: Interstitial ad failed to load");
  SetAdFailedToLoad({}, INTERSTITIAL);
}
// No fill, meaning that the network had no ad to offer, is handled as a failed load, as it is for
// videos.
void KidozWrapper::InterstitialNoFill(const std::string&) {
  SayKidoz("Kidoz: Interstitial ad no fill");
  SetAdFailedToLoad({}, INTERSTITIAL);
}
// Just notes that the video was watched through; the result is reported when RewardedVideoClosed
// comes.
void KidozWrapper::RewardedVideoCompleted(const std::string&) {
  SayKidoz("Kidoz: Rewarded video ad completed");
  completed = true;
}
void KidozWrapper::RewardedVideoStarted(const std::string&) {
  SayKidoz("Kidoz: Rewarded video ad started");
  AdStarted();
  // Clears what the last show left, an interstitial's included. Started, completed, closed then
  // reports true; started, closed reports false.
  completed = false;
  TrackEvent(EVENT_SHOW, location_showing, std::string(VIDEO));
}
// Logged only: the show is counted at the started event, so counting it here too would double it.
void KidozWrapper::RewardedVideoOpened(const std::string&) { SayKidoz("Kidoz: Rewarded video ad opened"); }
void KidozWrapper::RewardedVideoClosed(const std::string&) {
  SayKidoz("Kidoz: Rewarded video ad closed");
  AdCompleted(completed);
  TrackEvent(EVENT_FINISHED, location_showing, std::string(VIDEO));
}
void KidozWrapper::RewardedVideoLoaded(const std::string&) {
  SayKidoz("Kidoz: Rewarded video loaded");
  SetAdLoaded({}, VIDEO);
  TrackEvent(EVENT_LOADED, location_showing, std::string(VIDEO));
}
void KidozWrapper::RewardedVideoFailedToLoad(const std::string&) {
  SayKidoz("Kidoz: Rewarded video failed to loa3");
  SetAdFailedToLoad({}, VIDEO);
}
void KidozWrapper::RewardedVideoNoFill(const std::string&) {
  SayKidoz("Kidoz: Rewarded video no fill");
  SetAdFailedToLoad({}, VIDEO);
}

}  // namespace Quobblix
