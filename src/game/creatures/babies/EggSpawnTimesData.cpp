/*
 * Registers the two resource types that hold egg hatch times.
 */
#include "game/creatures/babies/EggSpawnTimesData.h"

REGISTER(EggSpawnTimesData)
REGISTER(SpecialEggSpawnTimesData)
