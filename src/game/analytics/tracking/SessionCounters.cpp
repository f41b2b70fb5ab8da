/*
 * Loads and saves a session's counters as JSON, one saved value for each map. Both directions walk
 * the same list, so a map is read back under the key it was written to.
 */
#include "game/analytics/tracking/SessionCounters.h"

#include "game/core/data/SavedDataHelper.h"

namespace {

template <class Counters, class Visitor>
void ForEachMap(Counters& counters, Visitor visit) {
  // Changing a key leaves the counts saved under the old one unread.
  visit("AverageSkipsPerEgg", counters.skipMap);
  visit("ForcedAds", counters.forcedAdsMap);
  visit("RewardedAds", counters.rewardedAdsMap);
  visit("EggHatchTimeSkips", counters.skipEggTimeAdsMap);
  visit("Teleport", counters.teleportUsesMap);
  visit("MapPopup", counters.mapPopupUseMap);
  visit("Balance_Save", counters.sceneStats);
}

}  // namespace

SessionCounters SessionCounters::Load() {
  SessionCounters counters;
  ForEachMap(counters, []<class Map>(const char* key, Map& map) { map = SavedDataHelper::GetFromJson<Map>(key); });
  return counters;
}

void SessionCounters::Save() const {
  ForEachMap(*this, [](const char* key, const auto& map) { SavedDataHelper::SetAsJson(key, map); });
}
