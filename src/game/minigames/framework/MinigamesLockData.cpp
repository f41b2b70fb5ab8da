#include "game/minigames/framework/MinigamesLockData.h"

REGISTER(MinigamesLockData)
