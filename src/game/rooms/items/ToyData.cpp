/*
 * Registers the toy record classes and works out a record's seasonal shift, which is zero unless
 * the Christmas event is enabled.
 */
#include "game/rooms/items/ToyData.h"

#include "engine/scene/building/Template.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"

REGISTER(ToyDataBase)
REGISTER(AnimalUnlockableToyData)
REGISTER(SpecialUnlockableToyData)
REGISTER(JumperUnlockableToyData)
REGISTER(MatchingGameUnlockableToyData)
REGISTER(BeachGameUnlockableToyData)

Vec3 ToyDataBase::SeasonalOffset() const {
  return ChristmasEventDataManager::Instance().IsChristmasEventEnabled() ? positionOffset : Vec3(0);
}
