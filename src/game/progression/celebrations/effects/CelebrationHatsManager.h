#pragma once

#include <map>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Component.h"
#include "game/creatures/AnimalTypes.h"

class AnimalBehaviour;
class ClothData;
class CustomizationSkinsManager;

// Lends party hats. A creature's own hat and mask are put away meanwhile, and nothing of it is saved.
class CelebrationHatsManager : public Component {
 public:
  void Initialize();
  // Forgets who wears what, and touches no skin.
  void ClearData() { animalHats.clear(); }
  void PutHatOnAnimal(AnimalBehaviour& animal);
  // Leaves a creature without a party hat alone.
  void TryRemoveHat(AnimalBehaviour& animal);
  void RemoveAllHats(const std::vector<Ref<AnimalBehaviour>>& participants, Ref<AnimalBehaviour> mainAnimal);
  int HatsWorn() const { return static_cast<int>(animalHats.size()); }

  void OnLoaded() override;

 private:
  std::vector<Asset<ClothData>> birthdayHats;
  OptionalRef<CustomizationSkinsManager> customizationSkinsManager;  // None: the room's.

  std::map<AnimalTypes, Asset<ClothData>> animalHats;
  SHOWN_STATE(HatsWorn())
  DESIGNER_FIELDS(CelebrationHatsManager, Component, birthdayHats, customizationSkinsManager)
};
