/*
 * Registers both probes so that YAML can name them as components.
 */
#include "engine/scene/Probe.h"

REGISTER(Probe)
REGISTER(EarlyProbe)
