/*
 * Registers the shared curves' type; the lookup itself is in the header.
 */
#include "game/core/feedback/AnimationCurvesPrefab.h"

REGISTER(AnimationCurvesPrefab)
