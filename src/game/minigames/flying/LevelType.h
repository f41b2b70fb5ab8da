#pragma once

#include "engine/base/Enum.h"

// Ocean to Candy are the areas of the flying map, in the order in which they are played.
NAMED_ENUM(LevelType, Ocean, Desert, Forest, Candy, Bonus, Demo)
