/*
 * Joins two sides: AnimalSkinsManager says which skin a kind has, and the clothes and make-up
 * managers say which items belong on it and change it. OnCreate must run first, then the saved
 * items are initialised, and then SetCustomizationSkinOrDefault shows the result. Later calls look
 * the skin up afresh each time, so their effect depends on which skins exist at that moment.
 */
#include "game/skins/CustomizationSkinsManagerBase.h"

#include "game/skins/managers/ItemSkinsManagers.h"

REGISTER(CustomizationSkinsManagerBase)

namespace {

AnimalSkinsManager& Skins() { return AnimalSkinsManager::Instance(); }

}  // namespace

// The managers are built here and not in the constructor, where a virtual call would not reach the
// derived class.
void CustomizationSkinsManagerBase::OnCreate() {
  isInitialized = true;
  Skins().TrySetDataAsset(skeletonDataAsset);
  InitSkinsItemsManagers();
}

const OrderedMap<ClothType, SlotAttachment>& CustomizationSkinsManagerBase::ClothAttachments() const {
  return clothesManagerData->attachmentsData->ClothAttachments();
}

void CustomizationSkinsManagerBase::InitializeAnimalsItemSkins(const std::vector<AnimalTypes>& kinds) {
  MakeUpManager().InitializeSkinsItems(kinds);
  ClothesManager().InitializeSkinsItems(kinds);
}

void CustomizationSkinsManagerBase::InitializeAnimalItemSkins(AnimalTypes kind) {
  ClothesManager().InitializeSkinItemSkins(kind);
  MakeUpManager().InitializeSkinItemSkins(kind);
}

bool CustomizationSkinsManagerBase::SetCustomizationSkinOrDefault(AnimalTypes kind, SkeletonHost& skeleton) {
  // Two cases count as dressed: the customisation skin exists already, or items are there but have
  // not been shown. A kind that has taken everything off therefore still answers true, because its
  // customisation skin remains.
  const bool dressed =
      Skins().IsCustomizationSkinUsed(kind) || ClothesManager().HasItems(kind) || MakeUpManager().HasItems(kind);
  if (dressed) {
    Skins().SetCustomizationSkin(kind, skeleton);
  } else {
    Skins().SetSkin(kind, skeleton);
  }
  return dressed;
}

auto CustomizationSkinsManagerBase::RemoveAndGetItems(AnimalTypes kind, ClothType type, bool ignoreCache) -> TakenOff {
  const ClothSkinsManager& clothes = ClothesManager();
  return clothes.RemoveAndGetItems(Skins().TryGetCustomizationSkin(kind), clothes.GetSkinItems(kind), type,
                                   ignoreCache);
}

auto CustomizationSkinsManagerBase::RemoveAndGetSlotItems(AnimalTypes kind, ClothingSlot slot, bool ignoreCache)
    -> TakenOff {
  const ClothSkinsManager& clothes = ClothesManager();
  // While a custom skin exists, the slot is cleared on that one and the customisation skin is left
  // as it was.
  return clothes.RemoveAndGetSlotItems(Skins().TryGetAnySkin(kind), clothes.GetSkinItems(kind), slot, ignoreCache);
}

void CustomizationSkinsManagerBase::TryAddClothToSkinFromCache(AnimalTypes kind, const std::string& name) {
  const SharedSkin skin = Skins().TryGetCustomizationSkin(kind);
  // Puts the attachments back without raising a count, which matches a removal that lowered none.
  // Only the customisation skin is touched.
  if (skin) ClothSkinsCacheManager::Instance().TryAddItemToSkinFromCache(*skin, name);
}

bool CustomizationSkinsManagerBase::RemoveMakeupOfType(AnimalTypes kind, MakeUpType type) {
  const MakeUpSkinsManager& makeUp = MakeUpManager();
  // Passing false for the cache flag makes this a lasting removal and not one for a while.
  return !makeUp.RemoveAndGetItems(Skins().TryGetCustomizationSkin(kind), makeUp.GetSkinItems(kind), type, false)
              .empty();
}

void CustomizationSkinsManagerBase::AddClothToCustomSkin(AnimalTypes kind, const ClothData& cloth) {
  ClothesManager().AddItemToSkinWithoutCache(Skins().TryGetCustomSkin(kind), cloth);
}

void CustomizationSkinsManagerBase::RemoveCustomSkinCloth(AnimalTypes kind, const ClothData& cloth) {
  ClothesManager().RemoveItemFromSkin(Skins().TryGetCustomSkin(kind), cloth);
}

void CustomizationSkinsManagerBase::RemoveCustomSkinClothes(AnimalTypes kind, const Clothes& clothes) {
  for (const Asset<ClothData>& cloth : clothes) RemoveCustomSkinCloth(kind, *cloth);
}

void CustomizationSkinsManagerBase::AddClothToAnySkin(AnimalTypes kind, const ClothData& cloth) {
  // The target is chosen at the time of the call. If a custom skin is made between adding a cloth
  // here and calling RemoveAnySkinItem, the removal goes to the custom skin and the cloth stays on
  // the earlier one.
  ClothesManager().AddItemToSkinWithoutCache(Skins().TryGetAnySkin(kind), cloth);
}

void CustomizationSkinsManagerBase::RemoveAnySkinItem(AnimalTypes kind, const ClothData& cloth) {
  ClothesManager().RemoveItemFromSkin(Skins().TryGetAnySkin(kind), cloth);
}

void CustomizationSkinsManagerBase::TryUnloadAllAnimalItemAssets(AnimalTypes kind) {
  MakeUpManager().TryUnloadAllSkinItemAssets(kind);
  ClothesManager().TryUnloadAllSkinItemAssets(kind);
}

void CustomizationSkinsManagerBase::TryUnloadAllAnimalsItemAssets() {
  ClothesManager().TryUnloadAllSkinsItemAssets();
  MakeUpManager().TryUnloadAllSkinsItemAssets();
}

void CustomizationSkinsManagerBase::TryUnloadAllAnimalsItemAssets(const Release& release) {
  // The managers' flag has the opposite sense, so it is negated: unloadDressUp = true is passed on
  // as false.
  ClothesManager().TryUnloadAllSkinsItemAssets(!release.unloadDressUp, release.keepIgnored);
  MakeUpManager().TryUnloadAllSkinsItemAssets(!release.unloadMakeUp, release.keepIgnored);
}
