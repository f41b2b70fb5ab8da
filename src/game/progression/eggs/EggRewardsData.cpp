/*
 * Indexes the designer's list by kind as it loads.
 */
#include "game/progression/eggs/EggRewardsData.h"

REGISTER(EggRewardsData)

void EggRewardsData::OnLoaded() {
  // A repeated kind overwrites its earlier entry, leaving the map smaller.
  for (const LockedEggRewardAnimal& reward : lockedAnimals) byKind[reward.animalType] = reward;
  if (byKind.size() != lockedAnimals.size()) throw BadContent("lockedAnimals holds a kind twice");
}
