#pragma once

#include "engine/base/Enum.h"

// The side of the screen that a creature faces or moves to.
NAMED_ENUM(Direction, Right, Left)
