#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Singleton.h"
#include "engine/skeleton/skins/Skin.h"
#include "game/creatures/AnimalTypes.h"

class SkeletonData;
class SkeletonHost;

// Keeps each kind's skins from scene to scene, shows them so that their pages are loaded, and releases the pages again.
// A kind has its base skin, perhaps a customisation skin (the base plus what it wears), and perhaps one custom skin (a
// costume for a mini-game or an event). Lookups answer null for a skin that does not exist.
class AnimalSkinsManager : public Singleton<AnimalSkinsManager> {
 public:
  using Kinds = std::vector<AnimalTypes>;

  // Must come before all else. Once set, another asset is refused.
  void TrySetDataAsset(const Asset<SkeletonData>& asset);

  // These kinds are neither released nor counted again, so they get from one scene to the next without a reload.
  const Kinds& SkinsToKeepLoaded() const { return skinsToKeepLoaded; }
  bool IsKeptLoaded(AnimalTypes kind) const;
  void SetSkinsToKeepLoaded(Kinds kinds) { skinsToKeepLoaded = std::move(kinds); }
  void SetSkinToKeepLoaded(AnimalTypes kind) { skinsToKeepLoaded = {kind}; }
  void ClearSkinsToKeepLoaded() { skinsToKeepLoaded.clear(); }

  // Shows the base skin.
  void SetSkin(AnimalTypes kind, SkeletonHost& skeleton);

  // Shows the customisation skin, making it on first use.
  void SetCustomizationSkin(AnimalTypes kind, SkeletonHost& skeleton);
  bool IsCustomizationSkinUsed(AnimalTypes kind) const { return customizationSkinsCache.contains(kind); }
  SharedSkin TryGetCustomizationSkin(AnimalTypes kind) const;
  // The skin to put items into. Until the customisation skin is made, they wait in one that will be added to it.
  SharedSkin GetOrCreateCustomizationSkin(AnimalTypes kind);

  // The name is used only when the kind has no custom skin yet.
  SharedSkin CreateAndPreLoadCustomSkin(AnimalTypes kind, const std::string& name);
  void TryCreateAndSetCustomSkin(AnimalTypes kind, SkeletonHost& skeleton, const std::string& name,
                                 bool useCustomizationAsBase = false);
  // The same for a creature that is on screen already, whose pages must not be counted twice.
  void ReplaceCurrentSkinWithCustomSkin(AnimalTypes kind, SkeletonHost& skeleton, const std::string& name,
                                        bool useCustomizationAsBase = false);
  SharedSkin TryGetCustomSkin(AnimalTypes kind) const;
  // The custom skin, else the customisation skin, else the base skin if it has been shown.
  SharedSkin TryGetAnySkin(AnimalTypes kind) const;

  // Releases the pages of the kind's present skin: one load of them, or all when ignoring the count.
  void TryUnloadSkin(AnimalTypes kind, bool ignoreReferenceCount = false);
  void RemoveAndUnloadCustomSkinAdditionalAssets(AnimalTypes kind, bool ignoreReferenceCount = false);
  // Releases every kind by force, but for those kept loaded. `spared` replaces that list.
  void TryUnloadSkins(std::optional<Kinds> spared = {}, bool removeCustomSkins = false);
  void ClearAndUnloadSkinCache();

 private:
  using Skins = std::map<AnimalTypes, SharedSkin>;

  // False when there is no data to work with.
  bool CheckAssetData(const SkeletonHost& skeleton) const;
  SharedSkin BaseSkin(AnimalTypes kind);
  SharedSkin CreateSkin(AnimalTypes kind, const std::string& name);
  bool IsCountedAlready(AnimalTypes kind, const SharedSkin& skin) const;
  void TryLoadOrSetSkin(AnimalTypes kind, SkeletonHost& skeleton, const SharedSkin& skin);

  Asset<SkeletonData> data;
  Kinds skinsToKeepLoaded;
  Skins skinsCache;  // null for a kind that the skeleton lacks
  Skins customizationSkinsCache;
  Skins pendingAttachmentSkins;
  Skins customSkins;
};
