#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/OrderedMap.h"
#include "game/creatures/AnimalTypes.h"

// Seconds until an egg is ripe, by its spawn id.
class EggSpawnTimesData : public Resource {
 public:
  const std::vector<float>& HatchTimesNoAds() const { return eggHatchTimesNoAds; }

 private:
  std::vector<float> eggHatchTimesNoAds;
  DESIGNER_FIELDS(EggSpawnTimesData, Resource, eggHatchTimesNoAds)
};

// The same for the kinds that have a time of their own.
class SpecialEggSpawnTimesData : public Resource {
 public:
  const OrderedMap<AnimalTypes, float>& NoAdsSpecialEggTimes() const { return noAdsSpecialEggsTime; }

 private:
  OrderedMap<AnimalTypes, float> noAdsSpecialEggsTime;
  DESIGNER_FIELDS(SpecialEggSpawnTimesData, Resource, noAdsSpecialEggsTime)
};
