/*
 * Registers the gift record that the kinds of gift build on.
 */
#include "game/progression/christmas/ChristmasGiftDataBase.h"

REGISTER(ChristmasGiftDataBase)
