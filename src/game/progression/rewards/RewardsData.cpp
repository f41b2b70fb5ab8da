/*
 * Registers RewardsData with the engine and defines nothing else.
 */
#include "game/progression/rewards/RewardsData.h"

REGISTER(RewardsData)
