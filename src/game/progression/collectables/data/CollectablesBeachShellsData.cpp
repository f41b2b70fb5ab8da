/*
 * Registers this folder's shells data class with the engine; no logic here.
 */
#include "game/progression/collectables/data/CollectablesBeachShellsData.h"

REGISTER(CollectablesBeachShellsData)
