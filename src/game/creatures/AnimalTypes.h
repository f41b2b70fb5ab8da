#pragma once

#include "engine/base/Enum.h"

// The kinds of creature; the house holds at most one of each. The names are also skin names and saved keys.
NAMED_ENUM(AnimalTypes, None, ZizuvIdidu, StrawberryFluff, DragonFluff, EmeraldSparkle, FireFox, FluffyCloudybear,
           FluffyDeer, FluffyDragonfly, FluffyFrost, FluffyLightning, GoldenSparkle, NatureFluffyelf, CandyFluff,
           PrincessFluffycrown, RivevirIvidiPrismpaw, CottonCandyfluff, SunnyBear, PrismpawStarlight, Black,
           FlowerFluff, AngelBear, Butterfly, TreeFlufy, Ladybug, Mermaid, Baloonie, Cupcake, Moon, Space, Parrot,
           PalmPlanty, JellyFish, Lemonade, Coral, Super, PolarBear)

// New creatures go from Egg by Newborn to Adult; only old saves hold a Baby.
NAMED_ENUM(AnimalLifeTypes, None = -1, Egg, Newborn, Baby, Adult)
