/*
 * Keeps a record of which hat each kind of creature has been lent, and changes the skins to match.
 * The record decides everything: a hat goes on only when an entry is new, and comes off only when
 * one is found.
 */
#include "game/progression/celebrations/effects/CelebrationHatsManager.h"

#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/rooms/core/RoomBase.h"
#include "game/skins/CustomizationSkinsManager.h"
#include "game/skins/data/ClothData.h"

REGISTER(CelebrationHatsManager)

void CelebrationHatsManager::OnLoaded() {
  if (birthdayHats.empty()) throw BadContent("'birthdayHats' needs a hat");
}

void CelebrationHatsManager::Initialize() {
  if (!customizationSkinsManager) customizationSkinsManager = RoomBase::Instance().CustomizationSkinsManager();
}

void CelebrationHatsManager::PutHatOnAnimal(AnimalBehaviour& animal) {
  // For a kind already listed, emplace keeps the first hat and the new pick is dropped.
  const auto [worn, isNew] = animalHats.emplace(animal.AnimalType(), Random::Pick(birthdayHats));
  if (!isNew) return;
  animal.HideHeadGear();
  customizationSkinsManager->AddClothToAnySkin(animal.AnimalType(), *worn->second);
  animal.RefreshSkeletonSlots();
}

void CelebrationHatsManager::TryRemoveHat(AnimalBehaviour& animal) {
  // Taking the entry out makes a repeated removal harmless, as when the main creature is also
  // among the participants.
  const auto worn = animalHats.extract(animal.AnimalType());
  if (!worn) return;
  customizationSkinsManager->RemoveAnySkinItem(animal.AnimalType(), *worn.mapped());
  animal.ShowHeadGear();
}

void CelebrationHatsManager::RemoveAllHats(const std::vector<Ref<AnimalBehaviour>>& participants,
                                           Ref<AnimalBehaviour> mainAnimal) {
  for (const Ref<AnimalBehaviour>& participant : participants) {
    // A participant may have gone since joining.
    if (participant) TryRemoveHat(*participant);
  }
  if (mainAnimal) TryRemoveHat(*mainAnimal);
}
