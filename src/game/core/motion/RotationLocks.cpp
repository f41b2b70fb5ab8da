/*
 * Registers the two components, whose behaviour sits inline in the header.
 */
#include "game/core/motion/RotationLocks.h"

REGISTER(IgnoreParentRotation)
REGISTER(LockEulerAngles)
