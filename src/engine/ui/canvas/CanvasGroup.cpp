/*
 * Registers the canvas group, whose alpha and switches CanvasTree applies.
 */
#include "engine/ui/canvas/CanvasGroup.h"

REGISTER(CanvasGroup)
