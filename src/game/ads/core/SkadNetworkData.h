/*
 * Plain nested records hold, for each mediation platform, a list of networks, and for each network
 * its name and identifiers. Members are listed a second time in RECORD_FIELDS, so a new one has to
 * be added in both places.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Fields.h"

// The attribution identifiers of the networks behind each mediation platform.
namespace Quobblix {

struct AdNetwork {
  std::string name;
  std::vector<std::string> skadnetworks_ids;
  RECORD_FIELDS(name, skadnetworks_ids)
};

struct Mediation {
  std::vector<AdNetwork> ad_networks;
  RECORD_FIELDS(ad_networks)
};

struct Skadnetworks {
  Mediation ironsource_mediation;
  Mediation admob_mediation;
  Mediation applovin_max_mediation;
  Mediation stagix_mediation;
  RECORD_FIELDS(ironsource_mediation, admob_mediation, applovin_max_mediation, stagix_mediation)
};

struct SkadNetworkData {
  Skadnetworks skadnetworks;
  RECORD_FIELDS(skadnetworks)
};

}  // namespace Quobblix
