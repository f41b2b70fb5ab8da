#pragma once

#include "game/ads/core/AdService.h"

namespace Quobblix {

// The configuration's networks, locations and ads as live objects, all in the configuration's order.
class AdCatalog {
 public:
  // Makes a network of the configuration known by its class's name, "TestAds" for TestAdsWrapper. Test builds add
  // the test network so.
  static void AddNetworkName(AdNetworkId id, std::string_view name);
  // Starts the networks that this build has. A second reading keeps them and their ads, and adds the locations again.
  void ReadAppConfig(bool playerIsOverAgeLimit);

  // Those of this place whose ad is loaded and whose network is ready.
  std::vector<Ref<AdLocation>> ReadyLocations(AdLocationKeyword place) const;
  // The same, ranked by priority, then by a draw weighted by fill rate, then by the configured order of networks.
  // That order is a queue: a network leaves it when it has had its turn.
  std::vector<Ref<AdLocation>> SelectLocations(AdLocationKeyword place);
  // A line of console text for each ad of the place.
  std::string GetAdsLogForLocation(AdLocationKeyword place) const;

  std::vector<std::unique_ptr<AdService>> ad_services;
  // Only those that have a network.
  std::vector<std::shared_ptr<AdData>> unique_ads;
  std::vector<std::unique_ptr<AdLocation>> ad_locations;

 private:
  Ref<AdService> FindService(int networkId) const;
  void AddService(const AppConfigAdNetwork& network);
  void AddLocation(const AppConfigLocation& place, const AppConfigAd& ad);
  void AttachAds();
};

}  // namespace Quobblix
