/*
 * Gives InitTracker the list of game locks, or null when no lock asset is set, and the kinds that
 * have an adult.
 */
#include "game/analytics/tracking/TrackingStarter.h"

#include "game/analytics/tracking/TrackingManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/minigames/framework/MinigamesLockData.h"

REGISTER(TrackingStarter)

namespace {

std::vector<AnimalTypes> AdultKinds() {
  std::vector<AnimalTypes> kinds = EnumValues<AnimalTypes>();
  // Starting from the full list of kinds keeps each one single, however many adults it has.
  std::erase_if(kinds, [](AnimalTypes kind) {
    return !AnimalDataManager::Instance().AnimalExists(kind, AnimalLifeTypes::Adult);
  });
  return kinds;
}

}  // namespace

void TrackingStarter::OnStart() {
  TrackingManager::Instance().InitTracker(lockData ? &lockData->GameLocksList() : nullptr, AdultKinds());
}
