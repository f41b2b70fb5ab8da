/*
 * Writes an ad impression as one line of quoted keys and bare values, with null where the revenue
 * is absent.
 */
#include "game/ads/clients/AdClients.h"

#include <fmt/format.h>

namespace Quobblix {

std::string MediationEvents::Impression::ToString() const {
  return fmt::format(
      "{{'auctionId': {}, 'adUnit': {}, 'adNetwork': {}, 'instanceName': {}, 'instanceId': {}, "
      "'placement': {}, 'revenue': {}}}",
      auction_id, ad_unit, ad_network, instance_name, instance_id, placement,
      revenue ? fmt::format("{}", *revenue) : "null");
}

}  // namespace Quobblix
