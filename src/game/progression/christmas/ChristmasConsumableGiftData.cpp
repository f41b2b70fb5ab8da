/*
 * Registers the record type, whose own fields stand in the header.
 */
#include "game/progression/christmas/ChristmasConsumableGiftData.h"

REGISTER(ChristmasConsumableGiftData)
