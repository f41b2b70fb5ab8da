#pragma once

#include "engine/base/Enum.h"

// Chooses how a creature reacts to a piece of clothing.
NAMED_ENUM(ClothStyleType, Boy, Girl, Neutral)
