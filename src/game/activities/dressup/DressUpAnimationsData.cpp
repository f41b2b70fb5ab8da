/*
 * Registers the creature's dressing animations with the engine as a resource type.
 */
#include "game/activities/dressup/DressUpAnimationsData.h"

REGISTER(DressUpAnimationsData)
