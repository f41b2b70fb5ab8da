/*
 * Registers the reward table's type once, outside the widely included header.
 */
#include "game/core/data/RewardsData.h"

REGISTER(RewardsData)
