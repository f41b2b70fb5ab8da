/*
 * Reads each family's saved items from PlayerDataManager, for one kind or for all, and takes
 * clothes off by body slot.
 */
#include "game/skins/managers/ItemSkinsManagers.h"

#include "game/core/data/PlayerDataManager.h"

Clothing ClothSkinsManager::GetSkinItems(AnimalTypes kind) const {
  return PlayerDataManager::Instance().GetAnimalClothing(kind);
}

OrderedMap<AnimalTypes, Clothing> ClothSkinsManager::GetAllSkinsItems() const {
  return PlayerDataManager::Instance().GetAnimalsClothing();
}

auto ClothSkinsManager::RemoveAndGetSlotItems(const SharedSkin& skin, const Items& worn, ClothingSlot slot,
                                              bool ignoreCache) const -> TakenOff {
  TakenOff takenOff;
  for (const auto& [type, record] : AttachmentsData().ClothAttachments()) {
    if (!record.Occupies(slot)) continue;
    // A type that occupies the slot but is not worn gives an empty result and adds nothing. `worn`
    // itself is not changed, so the returned list is how the caller learns what came off.
    std::ranges::copy(RemoveAndGetItems(skin, worn, type, ignoreCache), std::back_inserter(takenOff));
  }
  return takenOff;
}

FacePaint MakeUpSkinsManager::GetSkinItems(AnimalTypes kind) const {
  return PlayerDataManager::Instance().GetAnimalFacePaint(kind);
}

OrderedMap<AnimalTypes, FacePaint> MakeUpSkinsManager::GetAllSkinsItems() const {
  return PlayerDataManager::Instance().GetAnimalsFacePaint();
}
