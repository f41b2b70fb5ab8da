/*
 * Builds the list of ad networks, ads and places from the app's configuration, and picks which
 * loaded ads to offer at a place. ReadAppConfig sets up the services first, then the locations,
 * and last ties each ad to its service. SelectLocations later filters by place and state, sorts by
 * priority, and lets a weighted draw and then the configured queue of networks choose the front
 * candidate. Locations share one AdData per distinct ad, so a change in its state shows at every
 * place that uses it.
 */
#include "game/ads/core/AdCatalog.h"

#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "game/analytics/VandrelWrapper.h"
#include "game/config/AppConfig.h"

namespace Quobblix {
namespace {

using Candidates = std::vector<Ref<AdLocation>>;

using NetworkNames = std::vector<std::pair<AdNetworkId, std::string_view>>;

// The list is built at first use, so names can be added even while other files' statics are being
// initialised.
NetworkNames& Names() {
  static NetworkNames names = {{SERVICE_CHARTBOOST, "Chartboost"},
                               {SERVICE_SUPER_AWESOME, "SuperAwesome"},
                               {SERVICE_KIDOZ, "Kidoz"},
                               {SERVICE_AD_MOB, "AdMob"},
                               {SERVICE_APP_LOVIN, "ApplovinMax"},
                               {SERVICE_IRONSOURCE, "IronSource"},
                               {SERVICE_STAGIX, "StagixMediation"},
                               {SERVICE_QUOBADS, "QuobAds"},
                               {SERVICE_STARTAPP, "StartApp"},
                               {SERVICE_ADDAPPTR, "AddApptrMediation"},
                               {SERVICE_MINTEGRAL, "Mintegral"},
                               {SERVICE_ODEEO_PLAYON, "OdeeoPlayOn"},
                               {SERVICE_PLAYWIRE, "Playwire"}};
  return names;
}

// Null when this build has no class for the network.
std::unique_ptr<AdService> CreateService(int networkId) {
  for (const auto& [id, name] : Names()) {
    const TypeInfo* type = id == networkId ? TypeInfo::Find(std::string(name) + "Wrapper") : nullptr;
    // The type check makes the downcast valid. A name without a fitting class does not end the
    // search, so a later entry with the same id can still serve.
    if (type && type->create && type->Is(AdService::StaticType())) {
      return std::unique_ptr<AdService>(static_cast<AdService*>(type->create().release()));
    }
  }
  return nullptr;
}

// Moves one candidate to the front, with a chance in proportion to its fill rate. With rates 50,
// 30 and 20, a draw of 39322 gives a threshold of about 60: the sum passes it at the second (50,
// then 80), which changes places with the first.
void DrawByFillRate(Candidates& candidates) {
  constexpr int DRAW_STEPS = 65536;
  double total = 0;
  for (const Ref<AdLocation> candidate : candidates) total += candidate->fill_rate;
  const double threshold = total * Random::Range(0, DRAW_STEPS - 1) / DRAW_STEPS;
  double passed = 0;
  for (Ref<AdLocation>& candidate : candidates) {
    passed += candidate->fill_rate;
    if (passed >= threshold) return std::swap(candidate, candidates.front());
  }
}

// Overrides the draw when a queued network has a candidate. Networks without one are passed over
// and keep their turn: with a queue of 6, 3, 6 and candidates from 3 alone, the queue becomes 6,
// 6.
void GiveNextNetworkItsTurn(Candidates& candidates) {
  // Of two entries for one type of ad, the later holds.
  auto& ad_priorities = AppConfig::Instance().settings.value().ad_priorities;
  const auto entry = std::find_if(ad_priorities.rbegin(), ad_priorities.rend(), [&](const AppConfigAdPriorities& each) {
    return each.type == candidates.front()->ad->type;
  });
  if (entry == ad_priorities.rend()) return;

  std::vector<int>& queue = entry->ad_networks;
  for (auto network = queue.begin(); network != queue.end(); ++network) {
    for (Ref<AdLocation>& candidate : candidates) {
      if (candidate->ad->ad_network_id != *network) continue;
      // The turn is spent in the live configuration itself, so an emptied queue leaves later
      // choices to the draw. The erase invalidates the loop's iterator, hence the return straight
      // after.
      queue.erase(network);
      return std::swap(candidate, candidates.front());
    }
  }
}

std::string_view StateMark(AdData::State state) {
  if (state == AdData::STATE_LOADING) return "?";
  return state == AdData::STATE_LOADED ? "<color=green>+</color>" : "<color=red>-</color>";
}

}  // namespace

// The list keeps only a view of the name, so the text must live as long as the program, as a
// literal does.
void AdCatalog::AddNetworkName(AdNetworkId id, std::string_view name) { Names().emplace_back(id, name); }

void AdCatalog::ReadAppConfig(bool playerIsOverAgeLimit) {
  const AppConfig& config = AppConfig::Instance();
  for (const AppConfigAdNetwork& network : config.ad_networks) {
    if (network.settings && !network.settings->enabled) continue;
    // Over the age limit a network needs an explicit allow_no_comp; one without settings is left
    // out. Under it, missing settings do not bar a network.
    if (playerIsOverAgeLimit && !(network.settings && network.settings->allow_no_comp)) continue;
    if (const Ref<AdService> known = FindService(network.ad_network_id)) {
      known->SetData(network);
    } else {
      AddService(network);
    }
  }
  for (const AppConfigLocation& place : config.ads) {
    for (const AppConfigAd& ad : place.ad) {
      if (ad.enabled) AddLocation(place, ad);
    }
  }
  AttachAds();
}

Ref<AdService> AdCatalog::FindService(int networkId) const {
  for (const auto& service : ad_services) {
    if (service->service_id == networkId) return *service;
  }
  return nullptr;
}

void AdCatalog::AddService(const AppConfigAdNetwork& network) {
  std::unique_ptr<AdService> service = CreateService(network.ad_network_id);
  if (!service) return;
  try {
    service->LogSDKVersions();
    service->SetData(network);
    service->Init();
    // Reached only if nothing above threw, so the list never holds a service that failed to start;
    // a failed one is destroyed with its pointer.
    ad_services.push_back(std::move(service));
  } catch (const std::exception& error) {
    VandrelWrapper::LogAdEvent(network.ad_network_id, VandrelWrapper::LOG_TYPE_ADS_FAILED_INIT, error.what());
    Log::Warning("Failed to add ad service ID: {} with error: {}", network.title, error.what());
  }
}

void AdCatalog::AddLocation(const AppConfigLocation& place, const AppConfigAd& ad) {
  // The same network, key and type mean the same ad, whatever its place, so it is kept and loaded
  // as one unit.
  const auto known = std::ranges::find_if(unique_ads, [&](const std::shared_ptr<AdData>& unit) {
    return unit->ad_network_id == ad.ad_network_id && unit->key == ad.key && unit->type == ad.type;
  });
  AdLocation& location = *ad_locations.emplace_back(std::make_unique<AdLocation>());
  location.keyword = place.keyword;
  location.location_id = place.location_id;
  location.campaign_id = ad.campaign_id;
  location.ad_id = ad.ad_id;
  location.fill_rate = ad.fill_rate;
  location.priority = ad.priority;
  location.ad = known != unique_ads.end() ? *known : unique_ads.emplace_back(std::make_shared<AdData>(ad));
  location.ad->UpdateAdLocation(location);
}

void AdCatalog::AttachAds() {
  // Must come first: the loop below dereferences FindService's result without a test. Locations
  // still hold the dropped ads, through their shared pointers.
  std::erase_if(unique_ads, [this](const std::shared_ptr<AdData>& ad) { return !FindService(ad->ad_network_id); });
  // The lists are rebuilt from nothing, so reading the configuration again does not enter an ad
  // twice.
  for (const auto& service : ad_services) service->ads.clear();
  for (const auto& ad : unique_ads) {
    ad->SetAdService(*FindService(ad->ad_network_id));
    ad->ad_service->ads.emplace_back(*ad);
  }
}

Candidates AdCatalog::ReadyLocations(AdLocationKeyword place) const {
  Candidates ready;
  for (const auto& location : ad_locations) {
    const AdData& ad = *location->ad;
    if (location->keyword == place.keyword && ad.state == AdData::STATE_LOADED &&
        ad.ad_service->state == AdService::STATE_ENABLED) {
      ready.emplace_back(*location);
    }
  }
  return ready;
}

Candidates AdCatalog::SelectLocations(AdLocationKeyword place) {
  Candidates candidates = ReadyLocations(place);
  // With no choice to make, no network's turn is spent; the helpers below also rely on a front
  // element.
  if (candidates.size() < 2) return candidates;
  // The lowest number comes first, and equals keep their configured order. The swaps that follow
  // can still bring any candidate to the front, so this mainly orders the fallbacks.
  std::ranges::stable_sort(candidates, {}, [](Ref<AdLocation> location) { return location->priority; });
  DrawByFillRate(candidates);
  GiveNextNetworkItsTurn(candidates);
  return candidates;
}

std::string AdCatalog::GetAdsLogForLocation(AdLocationKeyword place) const {
  std::string text;
  for (const auto& location : ad_locations) {
    const AdData& ad = *location->ad;
    // Ads whose network has no service are still listed in locations, so the pointer is tested
    // before Title is asked for.
    if (location->keyword != place.keyword || !ad.ad_service) continue;
    text += fmt::format("{}: {} {} (<b>{}</b>)\n", place.keyword, ad.ad_service->Title(), ad.type, StateMark(ad.state));
  }
  return text;
}

}  // namespace Quobblix
