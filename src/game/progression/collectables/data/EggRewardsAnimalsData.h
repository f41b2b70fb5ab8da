#pragma once

#include <vector>

#include "engine/assets/Resource.h"
#include "game/creatures/AnimalTypes.h"

struct EggRewardsAnimalData {
  AnimalTypes lockedAnimal = AnimalTypes::None;
  int requiredStickersCount = 1;
  RECORD_FIELDS(lockedAnimal, requiredStickersCount)
};

// The creatures whose eggs are won in the restaurants, and then unlocked with stickers.
class EggRewardsAnimalsData : public Resource {
 public:
  static constexpr const char* PATH = "EggRewardsData/EggRewardAnimals";

  // In the order in which the rooms handle them.
  const std::vector<EggRewardsAnimalData>& LockedAnimals() const { return lockedAnimals; }

 private:
  std::vector<EggRewardsAnimalData> lockedAnimals;
  DESIGNER_FIELDS(EggRewardsAnimalsData, Resource, lockedAnimals)
};
