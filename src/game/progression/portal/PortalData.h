#pragma once

#include "engine/assets/Resources.h"
#include "game/creatures/AnimalTypes.h"

// The designers' settings of the portal and its box.
class PortalData : public Resource {
 public:
  // The kinds that open the box's red and its green lock, once they have reached that stage.
  AnimalTypes UnlockAfterAnimal1() const { return unlockAfterAnimal1; }
  AnimalTypes UnlockAfterAnimal2() const { return unlockAfterAnimal2; }
  AnimalLifeTypes UnlockAfterAnimalLifeType() const { return unlockAfterAnimalLifeType; }
  // The prize for all the stars.
  AnimalTypes SpawnEgg() const { return spawnEgg; }
  // What a run through the portal does to the next one's level.
  int JumperDifficultyIncreasePerWin() const { return jumperDifficultyIncreasePerWin; }
  int JumperDifficultyDecreasePerLose() const { return jumperDifficultyDecreasePerLose; }

 private:
  AnimalTypes unlockAfterAnimal1 = AnimalTypes::None;
  AnimalTypes unlockAfterAnimal2 = AnimalTypes::None;
  AnimalLifeTypes unlockAfterAnimalLifeType = AnimalLifeTypes::Adult;
  AnimalTypes spawnEgg = AnimalTypes::Black;
  int jumperDifficultyIncreasePerWin = 1;
  int jumperDifficultyDecreasePerLose = 1;
  DESIGNER_FIELDS(PortalData, Resource, unlockAfterAnimal1, unlockAfterAnimal2, unlockAfterAnimalLifeType, spawnEgg,
                  jumperDifficultyIncreasePerWin, jumperDifficultyDecreasePerLose)
};
