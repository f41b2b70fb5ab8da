/*
 * Registers the resource type that holds the wardrobe's door clips.
 */
#include "game/toys/wardrobe/WardrobeAnimationsData.h"

REGISTER(WardrobeAnimationsData)
