#pragma once

#include "engine/base/Enum.h"

// States that the player data stores by their numbers.
NAMED_ENUM(PortalStates, Unavailable, SpawnEgg, SpawnCoins, SpawnStar)
NAMED_ENUM(RoomDoorState, Locked, Unlocking, UnlockedClosed, Opening, Open)
NAMED_ENUM(BeachFenceStates, Locked, SpawnedShells, Unlocked)
NAMED_ENUM(SmoothieMakerFill, Empty, Small, Medium, Full)
