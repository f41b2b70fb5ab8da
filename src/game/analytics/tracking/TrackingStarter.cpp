#include "game/analytics/tracking/TrackingStarter.h"

#include "game/analytics/tracking/TrackingManager.h"
#include "game/core/data/SavedDataHelper.h"
#include "game/minigames/framework/MinigamesLockData.h"

REGISTER(TrackingStarter)

namespace {

// The one thing that the analytics need of a saved creature.
struct SavedStage {
  AnimalLifeTypes LifeType = AnimalLifeTypes::None;
  RECORD_FIELDS(LifeType)
};

std::vector<AnimalTypes> AdultKinds() {
  std::vector<AnimalTypes> kinds = EnumValues<AnimalTypes>();
  std::erase_if(kinds, [](AnimalTypes kind) {
    return SavedDataHelper::GetFromJson<SavedStage>(EnumName(kind) + "Data").LifeType != AnimalLifeTypes::Adult;
  });
  return kinds;
}

}  // namespace

void TrackingStarter::OnStart() {
  TrackingManager::Instance().InitTracker(lockData ? &lockData->GameLocksList() : nullptr, AdultKinds());
}
