#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "game/core/scenes/Scenes.h"
#include "game/creatures/AnimalTypes.h"
#include "game/rooms/core/RoomID.h"

// Counts by name, in the order in which each was first seen.
using Counts = OrderedMap<std::string, int>;

// What one session gathers for the next to report.
struct SessionCounters {
  // Whatever cannot be read is empty.
  static SessionCounters Load();
  void Save() const;

  OrderedMap<AnimalTypes, int> skipMap;
  // By hatch time, then by kind.
  OrderedMap<std::string, Counts> skipEggTimeAdsMap;
  // By place.
  Counts forcedAdsMap;
  Counts rewardedAdsMap;
  OrderedMap<RoomID, int> teleportUsesMap;
  Counts mapPopupUseMap;
  // Coins gained and seconds spent.
  OrderedMap<Scenes, std::pair<int, double>> sceneStats;
};
