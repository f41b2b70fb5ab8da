/*
 * Collects the paths of clothes and make-up tools, and dresses a skin in one item given by its
 * path. PutOn learns an item's kind by trying to load the path first as clothing and then as
 * make-up.
 */
#include "gallery/Wardrobe.h"

#include "game/skins/data/ClothesTables.h"
#include "game/skins/managers/ItemSkinsManagers.h"

std::vector<std::string> Wardrobe::AllItems() {
  std::vector<std::string> paths;
  for (const Asset<ClothData>& cloth : Resources::LoadAll<ClothData>("Clothes")) {
    // Entries flagged isRemoveEntry are left out of the list.
    if (!cloth->isRemoveEntry) paths.push_back(cloth->ResourcePath());
  }
  for (const auto& tool : Resources::LoadAll<MakeUpToolData>("MakeUp")) paths.push_back(tool->ResourcePath());
  return paths;
}

void Wardrobe::PutOn(Skin& skin, const std::string& item) {
  const auto tables = Resources::Load<ClothesManagerData>("skins/ClothesManager");
  if (const auto cloth = Resources::Load<ClothData>(item)) {
    ClothSkinsCacheManager::Instance().AddItemToSkinWithoutCache(
        skin, {tables->animalSpineData, tables->attachmentsData, tables->animalSpineMaterial}, *cloth);
  } else if (const auto tool = Resources::Load<MakeUpToolData>(item)) {
    // Make-up brings its own attachments table but shares the spine data and the material with
    // clothes.
    const auto attachments = Resources::Load<MakeUpSlotAttachmentData>("skins/MakeUpAttachments");
    MakeUpSkinsCacheManager::Instance().AddItemToSkinWithoutCache(
        skin, {tables->animalSpineData, attachments, tables->animalSpineMaterial}, *tool);
  } else {
    throw std::invalid_argument("there is no piece of clothing or make-up " + item);
  }
}
