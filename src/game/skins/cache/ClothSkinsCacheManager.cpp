/*
 * Loads clothes and sets from their folders, and turns a cloth into a skin that can be added to a
 * creature's. Paths are put together from a folder, the type's enumerator name and, for a single
 * item, its own name. CreateItemSkin takes the template's attachments for the type and gives each
 * one the cloth's own picture and material.
 */
#include "game/skins/cache/ClothSkinsCacheManager.h"

#include "engine/skeleton/skins/Attachment.h"

namespace {

constexpr const char* MAIN_FOLDER = "Clothes/";
constexpr const char* PACK_FOLDER = "Clothes/IAP/ClothesPack1/";
constexpr const char* BEACH_FOLDER = "Clothes/IAP/BeachClothes/";
constexpr const char* SETS = "ClothesSets";

template <class T>
std::vector<Asset<T>> LoadFrom(std::initializer_list<const char*> folders, const std::vector<std::string>& subfolders) {
  std::vector<Asset<T>> assets;
  // Results are grouped by subfolder first: types A and B in two folders give A from the first, A
  // from the second, then B from the first and B from the second.
  for (const std::string& subfolder : subfolders) {
    for (const char* folder : folders) {
      std::ranges::copy(Resources::LoadAll<T>(folder + subfolder), std::back_inserter(assets));
    }
  }
  return assets;
}

std::vector<std::string> NamesOf(const std::vector<ClothType>& types) {
  std::vector<std::string> names;
  for (ClothType type : types) names.push_back(EnumName(type));
  return names;
}

}  // namespace

auto ClothSkinsCacheManager::LoadItemsDataByType(ClothType type) const -> ItemList {
  return LoadFrom<ClothData>({MAIN_FOLDER, PACK_FOLDER, BEACH_FOLDER}, {EnumName(type)});
}

Asset<ClothData> ClothSkinsCacheManager::LoadItem(ClothType type, const std::string& name) const {
  // The first hit wins, so an item in the main folder hides one of the same type and name in a
  // pack.
  for (const char* folder : {MAIN_FOLDER, PACK_FOLDER, BEACH_FOLDER}) {
    if (Asset<ClothData> cloth = Resources::Load<ClothData>(folder + EnumName(type) + "/" + name)) return cloth;
  }
  Log::Warning("Item of type {} {} not found.", EnumName(type), name);
  return nullptr;
}

auto ClothSkinsCacheManager::LoadRegularClothesByTypes(const std::vector<ClothType>& types) const -> ItemList {
  // Beach clothes are left out here, although LoadItem does find them.
  return LoadFrom<ClothData>({MAIN_FOLDER, PACK_FOLDER}, NamesOf(types));
}

auto ClothSkinsCacheManager::LoadBeachClothesByTypes(const std::vector<ClothType>& types) const -> ItemList {
  return LoadFrom<ClothData>({BEACH_FOLDER}, NamesOf(types));
}

std::vector<Asset<ClothSetData>> ClothSkinsCacheManager::LoadRegularClothSets() const {
  return LoadFrom<ClothSetData>({MAIN_FOLDER, PACK_FOLDER}, {SETS});
}

std::vector<Asset<ClothSetData>> ClothSkinsCacheManager::LoadBeachClothSets() const {
  return LoadFrom<ClothSetData>({BEACH_FOLDER}, {SETS});
}

SharedSkin ClothSkinsCacheManager::CreateItemSkin(const Fitting& fitting, const ClothData& data) const {
  const Skin& itemTemplate = fitting.TemplateOf(data.Type());
  const std::vector<Skin::Entry> entries =
      fitting.attachmentsData->TryGetAttachment(data.Type())->EntriesIn(itemTemplate);
  // Pictures are matched to entries by position. With three entries, two pictures throw, while a
  // fourth picture would simply not be used.
  if (data.clothParts.size() < entries.size()) {
    throw BadContent(fmt::format("the cloth {} needs {} pictures", data.Name(), entries.size()));
  }

  // ItemSkinCache files the skin under this name, so it has to be the one by which the cloth is
  // looked up.
  const SharedSkin skin = Skin::Create(data.Name());
  for (size_t i = 0; i < entries.size(); i++) {
    const Asset<Sprite>& picture = data.clothParts[i];
    // Each part has its own material, since the cache sets and clears the main texture on it. The
    // names count from 1, as in a suffix of _Material_1 for the first part.
    const auto material =
        CreateMaterial(*fitting.material, fmt::format("{}_Material_{}", data.Name(), i + 1), *picture);
    // Slot and name stay those of the template, which is how TryRemoveItem can take the item off
    // by the template's keys.
    skin->SetAttachment(entries[i].slot, entries[i].name, entries[i].attachment->Remapped(picture, material));
  }
  return skin;
}
