/*
 * Registers the four asset types of the clothes tables.
 */
#include "game/skins/data/ClothesTables.h"

#include "engine/skeleton/SkeletonData.h"

REGISTER(RestaurantClothesData)
REGISTER(ClothesManagerData)
REGISTER(BasketballClothesData)
REGISTER(ChristmasClothGiftData)
