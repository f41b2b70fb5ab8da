#include "game/minigames/restaurant/FoodLevelData.h"

REGISTER(FoodLevelData)
