/*
 * Registers WardrobeAnimationsData with the engine, and does nothing else.
 */
#include "game/activities/dressup/WardrobeAnimationsData.h"

REGISTER(WardrobeAnimationsData)
