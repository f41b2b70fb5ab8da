#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/OrderedMap.h"
#include "engine/render/sprites/Sprite.h"
#include "game/creatures/AnimalTypes.h"

// The pictures of a creature that is won in a restaurant.
struct LockedEggRewardAnimal {
  AnimalTypes animalType = AnimalTypes::None;
  Asset<Sprite> animalEgg;
  Asset<Sprite> sticker;             // On the restaurant's entry of the games list.
  Asset<Sprite> lockIcon;            // On the locked egg, in its thoughts and in the hints popup.
  Asset<Sprite> collectableBarIcon;  // Also each sticker on the food map.
  Asset<Sprite> popupLabel;
  RECORD_FIELDS(animalType, animalEgg, sticker, lockIcon, collectableBarIcon, popupLabel)
};

// The kinds that are won in the restaurants, in the restaurants' order.
class EggRewardsData : public Resource {
 public:
  const OrderedMap<AnimalTypes, LockedEggRewardAnimal>& LockedAnimals() const { return byKind; }

  void OnLoaded() override;

 private:
  std::vector<LockedEggRewardAnimal> lockedAnimals;
  OrderedMap<AnimalTypes, LockedEggRewardAnimal> byKind;
  DESIGNER_FIELDS(EggRewardsData, Resource, lockedAnimals)
};
