/*
 * Stands in for the real ad networks, so that a test decides how each one loads and shows its ads.
 * One table of scripts, keyed by service id, is shared by the wrappers and the tests. A wrapper
 * looks up its script on every call, so a test may change the outcome in the middle of a run. The
 * fixture builds a configuration in memory, Start writes it out and launches, and Watch then plays
 * one ad through to its reward.
 */
#include "game/ads/ScriptedAds.h"

#include "engine/json/JsonConvert.h"

using namespace Quobblix;

namespace {

struct Scripts : Singleton<Scripts> {
  std::map<int, ScriptedNetwork::Script> byNetwork;
  std::vector<std::string> shown;
};

// The game has no networks of these two names.
class ChartboostWrapper : public ScriptedNetwork {
 public:
  ChartboostWrapper() : ScriptedNetwork(SERVICE_CHARTBOOST) {}
  DESIGNER_FIELDS(ChartboostWrapper, ScriptedNetwork)
};
REGISTER(ChartboostWrapper)

class AdMobWrapper : public ScriptedNetwork {
 public:
  AdMobWrapper() : ScriptedNetwork(SERVICE_AD_MOB) {}
  DESIGNER_FIELDS(AdMobWrapper, ScriptedNetwork)
};
REGISTER(AdMobWrapper)

}  // namespace

// An id seen for the first time gets a default script, which loads and plays. References into a
// std::map stay valid while other ids are added.
ScriptedNetwork::Script& ScriptedNetwork::ScriptOf(int id) { return Scripts::Instance().byNetwork[id]; }

std::vector<std::string>& ScriptedNetwork::Shown() { return Scripts::Instance().shown; }

void ScriptedNetwork::Init() {
  // Throws before the script learns of this network, so Watch has no object to complete for it.
  if (ScriptOf(service_id).failsToStart) throw std::runtime_error("no library");
  ScriptOf(service_id).network = this;
  state = STATE_ENABLED;
}

bool ScriptedNetwork::LoadAd(AdData& ad, const std::optional<AdPreferences>&) {
  if (ad.state != AdData::STATE_EMPTY) return false;
  Script& script = ScriptOf(service_id);
  // Noted before the possible throw, so an attempt that throws still counts as a request.
  script.loadTimes.push_back(static_cast<int>(Time::UnscaledNow()));
  if (script.load == Load::Throws) throw std::runtime_error("cannot load");
  ad.SetStartedLoading();
  TrackEvent(EVENT_REQUEST, nullptr, ad.type);
  // With Hangs neither branch runs, and the ad stays in its started state with no outcome.
  if (script.load == Load::Succeeds) SetAdLoaded(ad.key, ad.type);
  if (script.load == Load::Fails) SetAdFailedToLoad(ad.key, ad.type);
  return true;
}

bool ScriptedNetwork::ShowAd(AdData& ad) {
  AdService::ShowAd(ad);
  if (ScriptOf(service_id).show == Show::Throws) throw std::runtime_error("cannot show");
  // A refusal returns before the key is recorded, so Shown lists only ads that really played.
  if (ScriptOf(service_id).show == Show::Refuses) return false;
  state = STATE_SHOWING_AD;
  Shown().push_back(ad.key);
  TrackEvent(EVENT_SHOW, location_showing, ad.type);
  SetAdEmpty(ad.key, ad.type);
  return true;
}

void ScriptedNetwork::Update() {
  // Hangs withholds the base update, while loading and showing still work as scripted.
  if (ScriptOf(service_id).show != Show::Hangs) AdService::Update();
}

ScriptedAdsTest::ScriptedAdsTest() {
  config.info.emplace();
  config.settings.ads_enabled = config.settings.rewarded_ads_enabled = config.settings.interstitial_ads_enabled = true;
  for (const int id : {1, 5}) {
    config.ad_networks.push_back({id, "", fmt::format("Net {}", id), AppConfigAdNetworkSettings()});
    config.ad_networks.back().settings->enabled = true;
  }
}

AppConfigAd& ScriptedAdsTest::AddAd(AdLocationKeyword place, int network, const std::string& key,
                                    std::string_view type) {
  // Each call appends a location entry of its own with a single ad. The caller can still adjust
  // the returned ad until Start writes the configuration.
  config.ads.push_back({std::string(place.keyword),
                        0,
                        {{.ad_network_id = network, .enabled = true, .key = key, .type = std::string(type)}}});
  return config.ads.back().ad.front();
}

void ScriptedAdsTest::Start() {
  WriteFile("app_config.json", ToJsonText(config));
  Launch();
  RunFrames(2);
}

std::string ScriptedAdsTest::Watch(AdLocationKeyword place) {
  if (!AdServices::ShowAd(place)) return "";
  for (const int id : {1, 5}) {
    // Every network that has started is told of the completion, whichever one showed the ad.
    if (const Ref<ScriptedNetwork> network = ScriptedNetwork::ScriptOf(id).network) network->AdCompleted(true);
  }
  RunFrames(2);
  return ScriptedNetwork::Shown().back();
}
