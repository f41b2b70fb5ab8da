/*
 * Keeps decorated masks as PNG files and, once loaded or saved, as textures in a cache with one
 * entry for each kind. Loading asks the cache before the disk, and saving replaces the cache entry
 * before it writes the file. File work goes through TryFileWork, so a FileError ends as a warning
 * and not in the caller.
 */
#include "game/skins/AnimalsMasksManager.h"

#include "engine/base/Log.h"
#include "engine/platform/files/DataFolder.h"

namespace {

// The enumerator's name is part of the file name, so renaming a kind would cut it off from masks
// already saved.
FilePath GetAnimalMaskPath(AnimalTypes animal) { return DataFolder::Path() / ("Hat" + EnumName(animal) + ".png"); }

// The game goes on without the file.
template <class Work>
void TryFileWork(AnimalTypes animal, Work work) {
  try {
    work(*FileSystem::Current(), GetAnimalMaskPath(animal));
  } catch (const FileError& failure) {
    Log::Warning("The mask of {}: {}", EnumName(animal), failure.what());
  }
}

}  // namespace

Asset<Sprite> AnimalsMasksManager::TryLoadMask(AnimalTypes animal) {
  const Asset<Texture> texture = TryLoadAnimalMaskTexture(animal);
  return texture ? Sprite::Create(texture) : nullptr;
}

Asset<Texture> AnimalsMasksManager::TryLoadAnimalMaskTexture(AnimalTypes animal) {
  if (AnimalHasMask(animal)) return masksCache[animal];
  Asset<Texture> texture;
  TryFileWork(animal, [&](FileSystem& files, const FilePath& path) {
    // Having no mask is normal and gives no warning. The miss is not cached, so the next call
    // looks on the disk again.
    if (!files.Exists(path)) return;
    const std::string bytes = files.Read(path);
    texture = Texture::FromPng({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    // Thrown so that a damaged file is logged by the same handler as a failed read.
    if (!texture) throw FileError("the file is no picture");
  });
  if (!texture) return nullptr;

  texture->SetName(EnumName(animal) + " Mask");
  texture->SetWrap(WrapMode::Clamp);
  texture->MakeUnreadable();
  return masksCache[animal] = texture;
}

void AnimalsMasksManager::SaveAnimalMaskTexture(AnimalTypes animal, Asset<Texture> maskTexture) {
  // The pixels must be encoded before MakeUnreadable, after which they cannot be read.
  const std::vector<uint8_t> png = maskTexture->ToPng();
  RemoveFromCache(animal);
  maskTexture->Apply();
  maskTexture->MakeUnreadable();
  masksCache[animal] = std::move(maskTexture);
  // If writing fails, the new mask is still in the cache and serves until it is unloaded.
  TryFileWork(animal, [&](FileSystem& files, const FilePath& path) {
    files.WriteAtomically(path, {reinterpret_cast<const char*>(png.data()), png.size()});
  });
}

void AnimalsMasksManager::RemoveAnimalMaskTexture(AnimalTypes animal) {
  RemoveFromCache(animal);
  TryFileWork(animal, [](FileSystem& files, const FilePath& path) { files.Delete(path); });
}

void AnimalsMasksManager::ClearAllMasks() {
  // Goes through all kinds and not just the cache, since a file may exist for a mask that was
  // never loaded.
  for (AnimalTypes animal : EnumValues<AnimalTypes>()) RemoveAnimalMaskTexture(animal);
}

void AnimalsMasksManager::UnloadCache(const std::vector<AnimalTypes>& ignoreList) {
  for (AnimalTypes animal : EnumValues<AnimalTypes>()) {
    if (std::ranges::find(ignoreList, animal) == ignoreList.end()) RemoveFromCache(animal);
  }
}

void AnimalsMasksManager::RemoveFromCache(AnimalTypes animal) {
  if (const auto cached = masksCache.extract(animal)) Resources::Unload(cached.mapped());
}
