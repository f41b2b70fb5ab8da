#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(ToyState, Empty, Equipping, Equipped, Removing, Removed)

// Auto: the creature walked in. Force: it was dropped or thrown in.
NAMED_ENUM(EquipType, Auto, Force)
