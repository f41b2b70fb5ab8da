/*
 * Builds the clothes and make-up managers that the base class works through, and hands them out by
 * reference. The base class calls InitSkinsItemsManagers from OnCreate; the accessors work only
 * after that.
 */
#include "game/skins/CustomizationSkinsManager.h"

#include "game/skins/managers/ItemSkinsManagers.h"

struct CustomizationSkinsManager::Managers {
  ClothSkinsManager clothes;
  MakeUpSkinsManager makeUp;
};

REGISTER(CustomizationSkinsManager)

namespace {

// The wardrobe and the restaurant game both use these, so leaving a room need not release them.
std::vector<std::string> AdditionalClothes(const ClothesManagerData& data) {
  // Names are not made unique: a cloth used by two restaurants is listed twice.
  std::vector<std::string> names;
  const auto add = [&](const RestaurantClothesData& restaurant) {
    for (const Asset<ClothData>& cloth : restaurant.chefClothes) names.push_back(cloth->Name());
    for (const Asset<ClothData>& cloth : restaurant.orderingAnimalClothes) names.push_back(cloth->Name());
  };
  add(*data.masterChefItems);
  for (const Asset<RestaurantClothesData>& restaurant : data.restaurantsClothes) add(*restaurant);
  return names;
}

}  // namespace

// The constructor and destructor are defined here because the unique_ptr needs the complete
// Managers type, which the header only declares.
CustomizationSkinsManager::CustomizationSkinsManager() = default;
CustomizationSkinsManager::~CustomizationSkinsManager() = default;

void CustomizationSkinsManager::InitSkinsItemsManagers() {
  // A second call would replace both managers, and references taken from the first pair would
  // dangle.
  managers = std::make_unique<Managers>(
      Managers{ClothSkinsManager({skeletonDataAsset, clothesManagerData->attachmentsData, spineMaterial},
                                 AdditionalClothes(*clothesManagerData)),
               MakeUpSkinsManager({skeletonDataAsset, makeUpAttachmentData, spineMaterial})});
}

CustomizationSkinsManager::Managers& CustomizationSkinsManager::Created() const {
  // Reached when a manager is asked for before OnCreate has built the pair.
  if (!managers) EmptyReference::Throw(typeid(Managers));
  return *managers;
}

ClothSkinsManager& CustomizationSkinsManager::ClothesManager() const { return Created().clothes; }

MakeUpSkinsManager& CustomizationSkinsManager::MakeUpManager() const { return Created().makeUp; }
