#pragma once

#include "game/creatures/records/AnimalData.h"

// Old saves spread each creature over a dozen keys, most of them numbered by its spawn id.
namespace LegacyAnimalData {

// Its LifeType is None when the save has no such creature. The old keys stay, with their dates repaired.
AnimalData GetConvertedData(AnimalTypes kind);

}  // namespace LegacyAnimalData
