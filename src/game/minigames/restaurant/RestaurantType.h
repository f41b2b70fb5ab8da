#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(RestaurantType, FastFood, Diner, Restaurant)
// How a recipe's place on the food map shows it. Every recipe is Active: the others wait for recipes that are sold.
NAMED_ENUM(RecipeState, Buy, Locked, Active, Hidden)
