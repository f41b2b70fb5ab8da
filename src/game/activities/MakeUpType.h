#pragma once

#include "engine/base/Enum.h"

// The names are keys in the saved data.
NAMED_ENUM(MakeUpType, Eyelids, Eyelash, Blush, Facepaint, Eyebrows, Nose)
