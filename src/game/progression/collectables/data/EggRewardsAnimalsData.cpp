/*
 * Registers the resource type; the header holds all the rest of it.
 */
#include "game/progression/collectables/data/EggRewardsAnimalsData.h"

REGISTER(EggRewardsAnimalsData)
