#pragma once

#include "engine/base/Enum.h"

// Postcard is the mask activity, and Food the restaurant game.
NAMED_ENUM(GamesList, Jumper, JumperPortal, Drawing, Basketball, Postcard, Food, Merge, Swipe, Flying)
