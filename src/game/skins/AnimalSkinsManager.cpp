/*
 * Finds, builds and shows the skins of each kind, and decides when their pages are loaded or
 * released. Methods that show a skin check the data, make the skin if it is missing and end in
 * TryLoadOrSetSkin, which takes no second load for a kind that is kept loaded. Releasing starts
 * from TryGetAnySkin, so it acts on the custom skin before the customisation skin and on that
 * before the base. The kept list is shared by both directions: it holds back new loads as well as
 * releases.
 */
#include "game/skins/AnimalSkinsManager.h"

#include "engine/base/Log.h"
#include "engine/skeleton/components/SkeletonHost.h"

namespace {

constexpr const char* OTHER_DATA = "The skeleton's data differs from the data in the skins manager";

SharedSkin SkinOf(const std::map<AnimalTypes, SharedSkin>& skins, AnimalTypes kind) {
  const auto found = skins.find(kind);
  return found == skins.end() ? nullptr : found->second;
}

}  // namespace

void AnimalSkinsManager::TrySetDataAsset(const Asset<SkeletonData>& asset) {
  if (!data) data = asset;
  if (data != asset) Log::Write(LogLevel::Error, OTHER_DATA);
}

// A differing asset is only logged and the answer is still true; missing data alone stops the
// callers.
bool AnimalSkinsManager::CheckAssetData(const SkeletonHost& skeleton) const {
  if (!data) {
    Log::Error("The data in the skins manager is not set");
  } else if (skeleton.Data() != data) {
    Log::Write(LogLevel::Error, OTHER_DATA);
  }
  return static_cast<bool>(data);
}

bool AnimalSkinsManager::IsKeptLoaded(AnimalTypes kind) const {
  return std::ranges::find(skinsToKeepLoaded, kind) != skinsToKeepLoaded.end();
}

SharedSkin AnimalSkinsManager::BaseSkin(AnimalTypes kind) {
  // A failed search is cached as null too, so it is not repeated. The entry also puts the kind
  // among those that TryUnloadSkins walks.
  if (!skinsCache.contains(kind)) skinsCache[kind] = data->FindSkin(EnumName(kind));
  return skinsCache[kind];
}

SharedSkin AnimalSkinsManager::CreateSkin(AnimalTypes kind, const std::string& name) {
  const SharedSkin skin = Skin::Create(EnumName(kind) + "_" + name);
  if (const SharedSkin base = BaseSkin(kind)) skin->AddSkin(*base);
  return skin;
}

// Being on the list is not enough: a kept kind whose pages are not loaded yet still needs a real
// load.
bool AnimalSkinsManager::IsCountedAlready(AnimalTypes kind, const SharedSkin& skin) const {
  return IsKeptLoaded(kind) && data->IsSkinLoaded(skin);
}

void AnimalSkinsManager::TryLoadOrSetSkin(AnimalTypes kind, SkeletonHost& skeleton, const SharedSkin& skin) {
  if (!IsCountedAlready(kind, skin)) return skeleton.LoadSkin(skin);
  skeleton.GetSkeleton().SetSkin(skin);
  skeleton.GetSkeleton().SetSlotsToSetupPose();
}

void AnimalSkinsManager::SetSkin(AnimalTypes kind, SkeletonHost& skeleton) {
  if (CheckAssetData(skeleton)) TryLoadOrSetSkin(kind, skeleton, BaseSkin(kind));
}

void AnimalSkinsManager::SetCustomizationSkin(AnimalTypes kind, SkeletonHost& skeleton) {
  if (!CheckAssetData(skeleton)) return;
  if (!IsCustomizationSkinUsed(kind)) {
    // The base goes in first and the waiting items on top of it. Extracting also drops the waiting
    // skin, so from here on GetOrCreateCustomizationSkin hands out the real one.
    const SharedSkin skin = customizationSkinsCache[kind] = CreateSkin(kind, "Customization");
    if (const auto pending = pendingAttachmentSkins.extract(kind)) skin->AddSkin(*pending.mapped());
  }
  TryLoadOrSetSkin(kind, skeleton, customizationSkinsCache[kind]);
}

SharedSkin AnimalSkinsManager::TryGetCustomizationSkin(AnimalTypes kind) const {
  return SkinOf(customizationSkinsCache, kind);
}

SharedSkin AnimalSkinsManager::GetOrCreateCustomizationSkin(AnimalTypes kind) {
  if (SharedSkin skin = TryGetCustomizationSkin(kind)) return skin;
  SharedSkin& pending = pendingAttachmentSkins[kind];
  if (!pending) pending = Skin::Create(EnumName(kind) + "_temp");
  return pending;
}

SharedSkin AnimalSkinsManager::CreateAndPreLoadCustomSkin(AnimalTypes kind, const std::string& name) {
  if (!customSkins.contains(kind)) customSkins[kind] = CreateSkin(kind, name);
  const SharedSkin skin = customSkins[kind];
  if (!IsCountedAlready(kind, skin)) data->LoadSkin(skin);
  return skin;
}

void AnimalSkinsManager::TryCreateAndSetCustomSkin(AnimalTypes kind, SkeletonHost& skeleton, const std::string& name,
                                                   bool useCustomizationAsBase) {
  if (!CheckAssetData(skeleton)) return;
  if (!customSkins.contains(kind)) {
    // The copy is a snapshot: what is put on the customisation skin later does not reach it. A
    // kind without a customisation skin starts from the base.
    const SharedSkin worn = useCustomizationAsBase ? TryGetCustomizationSkin(kind) : nullptr;
    customSkins[kind] = worn ? worn->Copy(name) : CreateSkin(kind, name);
  }
  TryLoadOrSetSkin(kind, skeleton, customSkins[kind]);
}

void AnimalSkinsManager::ReplaceCurrentSkinWithCustomSkin(AnimalTypes kind, SkeletonHost& skeleton,
                                                          const std::string& name, bool useCustomizationAsBase) {
  // Listing the kind during this call lets IsCountedAlready answer true if the custom skin's pages
  // are loaded. Just one entry is erased afterwards, so a kind that was kept before stays kept:
  // {A, B} becomes {A, B, A} and then {B, A}.
  skinsToKeepLoaded.push_back(kind);
  TryCreateAndSetCustomSkin(kind, skeleton, name, useCustomizationAsBase);
  skinsToKeepLoaded.erase(std::ranges::find(skinsToKeepLoaded, kind));
}

SharedSkin AnimalSkinsManager::TryGetCustomSkin(AnimalTypes kind) const { return SkinOf(customSkins, kind); }

SharedSkin AnimalSkinsManager::TryGetAnySkin(AnimalTypes kind) const {
  for (const Skins* skins : {&customSkins, &customizationSkinsCache, &skinsCache}) {
    if (SharedSkin skin = SkinOf(*skins, kind)) return skin;
  }
  return nullptr;
}

void AnimalSkinsManager::TryUnloadSkin(AnimalTypes kind, bool ignoreReferenceCount) {
  if (!data || IsKeptLoaded(kind)) return;
  SharedSkin skin = TryGetAnySkin(kind);
  if (!skin) skin = data->FindSkin(EnumName(kind));
  if (ignoreReferenceCount) {
    data->UnloadSkin(skin);
  } else {
    data->TryUnloadSkin(skin);
  }
}

void AnimalSkinsManager::RemoveAndUnloadCustomSkinAdditionalAssets(AnimalTypes kind, bool ignoreReferenceCount) {
  if (const SharedSkin custom = TryGetCustomSkin(kind)) {
    const SharedSkin everyday = TryGetCustomizationSkin(kind);
    // This runs for a kept kind as well. TryUnloadSkin then does nothing for it, so the everyday
    // skin's pages stay.
    data->UnloadSkinExcept(custom, everyday ? everyday : SkinOf(skinsCache, kind));
  }
  TryUnloadSkin(kind, ignoreReferenceCount);
  // Must come last: were the custom skin gone already, TryUnloadSkin would pick the everyday skin
  // instead.
  customSkins.erase(kind);
}

void AnimalSkinsManager::TryUnloadSkins(std::optional<Kinds> spared, bool removeCustomSkins) {
  // No value leaves the kept list as it was, whereas an empty list clears it and spares nothing.
  if (spared) SetSkinsToKeepLoaded(std::move(*spared));
  // Customisation and custom skins are built by way of BaseSkin, so this one map names each kind
  // that has either. The calls in the loop must not change the map.
  for (const auto& [kind, skin] : skinsCache) {
    if (removeCustomSkins && !IsKeptLoaded(kind)) {
      RemoveAndUnloadCustomSkinAdditionalAssets(kind, true);
    } else {
      TryUnloadSkin(kind, true);
    }
  }
}

// Takes no notice of the kept list, and empties it at the end. The data asset stays set.
void AnimalSkinsManager::ClearAndUnloadSkinCache() {
  for (const auto& [kind, skin] : skinsCache) data->UnloadSkin(skin);
  for (Skins* skins : {&skinsCache, &customizationSkinsCache, &pendingAttachmentSkins, &customSkins}) skins->clear();
  ClearSkinsToKeepLoaded();
}
