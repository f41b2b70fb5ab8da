/*
 * Registers MachineToy; its few method bodies stand in the header.
 */
#include "game/creatures/machines/MachineToy.h"

REGISTER(MachineToy)
