#include "game/creatures/adult/AnimalBehaviour.h"
