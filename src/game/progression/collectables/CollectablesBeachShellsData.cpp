/*
 * Registers the shells' data class with the engine; no logic here.
 */
#include "game/progression/collectables/CollectablesBeachShellsData.h"

REGISTER(CollectablesBeachShellsData)
