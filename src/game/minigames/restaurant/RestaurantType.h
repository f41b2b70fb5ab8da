#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(RestaurantType, FastFood, Diner, Restaurant)
