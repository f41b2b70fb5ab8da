#pragma once

#include <map>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/render/sprites/Sprite.h"
#include "game/creatures/AnimalTypes.h"

// The masks that the child has decorated: at most one for each kind, a PNG file in the data folder.
class AnimalsMasksManager : public Singleton<AnimalsMasksManager> {
 public:
  // A new sprite, centred, over the kind's shared texture. Empty when the kind has no mask.
  Asset<Sprite> TryLoadMask(AnimalTypes animal);
  // Takes the texture over; its pixels cannot be read afterwards.
  void SaveAnimalMaskTexture(AnimalTypes animal, Asset<Texture> maskTexture);
  // Only a mask that has been loaded or saved counts.
  bool AnimalHasMask(AnimalTypes animal) const { return masksCache.contains(animal); }

  // These two delete the files as well.
  void RemoveAnimalMaskTexture(AnimalTypes animal);
  void ClearAllMasks();

  void UnloadCache(const std::vector<AnimalTypes>& ignoreList = {});

 private:
  Asset<Texture> TryLoadAnimalMaskTexture(AnimalTypes animal);
  void RemoveFromCache(AnimalTypes animal);

  std::map<AnimalTypes, Asset<Texture>> masksCache;
};
