/*
 * Registers CanvasGroup by name and does nothing else.
 */
#include "engine/ui/CanvasGroup.h"

REGISTER(CanvasGroup)
