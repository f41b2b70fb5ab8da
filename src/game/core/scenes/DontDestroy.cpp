/*
 * Only registers the component, whose one hook is defined inline.
 */
#include "game/core/scenes/DontDestroy.h"

REGISTER(DontDestroy)
