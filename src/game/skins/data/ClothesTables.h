/*
 * Holds the tables of clothes for chefs, ordering animals, basketball games and Christmas gifts,
 * as plain data without methods. ClothesManagerData ties the restaurants' tables to the skeleton,
 * material and attachment records. Outfits hold the ClothData assets themselves, while bonus
 * clothes and gifts refer to a piece by type and name.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/render/materials/Material.h"
#include "game/progression/christmas/ChristmasGiftDataBase.h"
#include "game/skins/data/ClothData.h"
#include "game/skins/data/SlotAttachments.h"

using Clothes = std::vector<Asset<ClothData>>;

// Refers to a piece by its key, so the table does not hold the asset itself.
struct ClothTypeName {
  ClothType type = ClothType::Bow;
  std::string name;
  RECORD_FIELDS(type, name)
};

// One for each restaurant, and one for the master chef.
class RestaurantClothesData : public Resource {
 public:
  Clothes chefClothes;
  Clothes orderingAnimalClothes;
  std::vector<ClothTypeName> bonusUnlockClothNames;  // they join the wardrobe when the restaurant is bought
  DESIGNER_FIELDS(RestaurantClothesData, Resource, chefClothes, orderingAnimalClothes, bonusUnlockClothNames)
};

class ClothesManagerData : public Resource {
 public:
  Asset<SlotAttachmentsData> attachmentsData;
  Asset<SkeletonData> animalSpineData;
  Asset<Material> animalSpineMaterial;
  std::vector<Asset<RestaurantClothesData>> restaurantsClothes;
  // Kept apart from restaurantsClothes, so a loop over that list does not meet it.
  Asset<RestaurantClothesData> masterChefItems;
  DESIGNER_FIELDS(ClothesManagerData, Resource, attachmentsData, animalSpineData, animalSpineMaterial,
                  restaurantsClothes, masterChefItems)
};

struct BasketballPlayerClothes {
  Clothes playerClothes;
  RECORD_FIELDS(playerClothes)
};

class BasketballClothesData : public Resource {
 public:
  Clothes refereeClothes;
  Clothes cheerleadersClothes;
  std::vector<BasketballPlayerClothes> basketballPlayersClothes;  // by the player's place
  DESIGNER_FIELDS(BasketballClothesData, Resource, refereeClothes, cheerleadersClothes, basketballPlayersClothes)
};

class ChristmasClothGiftData : public ChristmasGiftDataBase {
 public:
  ClothType clothType = ClothType::Bow;
  // The key of a ClothData, which is its asset's name.
  std::string clothName;
  DESIGNER_FIELDS(ChristmasClothGiftData, ChristmasGiftDataBase, clothType, clothName)
};
