#include "game/progression/eggs/EggRewardsData.h"

REGISTER(EggRewardsData)
