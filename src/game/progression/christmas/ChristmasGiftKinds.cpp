/*
 * Registers the three kinds of gift: decorations, coins and the egg.
 */
#include "game/progression/christmas/ChristmasGiftKinds.h"

REGISTER(ChristmasDecorationGiftData)
REGISTER(ChristmasCoinsGiftData)
REGISTER(ChristmasEggGiftData)
