/*
 * Registers the resource type that holds the places for eggs.
 */
#include "game/creatures/babies/EggSpawnPositionsData.h"

REGISTER(EggSpawnPositionsData)
