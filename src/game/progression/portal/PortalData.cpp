/*
 * Registers PortalData with the engine; its settings are in the header.
 */
#include "game/progression/portal/PortalData.h"

REGISTER(PortalData)
