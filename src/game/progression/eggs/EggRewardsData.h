#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "game/creatures/AnimalTypes.h"

// The pictures of a creature that is won in a restaurant.
struct LockedEggRewardAnimal {
  Asset<Sprite> animalEgg;
  RECORD_FIELDS(animalEgg)
};

// The kinds that are won in the restaurants, in the restaurants' order.
class EggRewardsData : public Resource {
 public:
  const OrderedMap<AnimalTypes, LockedEggRewardAnimal>& LockedAnimals() const { return lockedAnimals; }

 private:
  OrderedMap<AnimalTypes, LockedEggRewardAnimal> lockedAnimals;
  DESIGNER_FIELDS(EggRewardsData, Resource, lockedAnimals)
};
