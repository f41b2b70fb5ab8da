#pragma once

#include "engine/base/Enum.h"

// The names are keys in the saved data.
NAMED_ENUM(ClothType, Bow, Clipper, Dress, Glasses, Hat, Pants, Shirt, Shoes, Skirt, Sweater, TankShirt, Tiara, Bow2,
           Scarf, Mittens, DivingMask)
