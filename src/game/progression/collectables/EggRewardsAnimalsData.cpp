/*
 * Registers the egg rewards' data class with the engine; no logic here.
 */
#include "game/progression/collectables/EggRewardsAnimalsData.h"

REGISTER(EggRewardsAnimalsData)
