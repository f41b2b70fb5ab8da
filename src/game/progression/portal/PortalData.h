#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/sprites/Sprite.h"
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
  // In seconds; it only bounds the repair of the portal's two saved dates.
  int PortalCooldownTime() const { return portalCooldownTime; }
  // A star, as it is shown in the games list and on the bar.
  const Asset<Sprite>& CollectableSticker() const { return collectableSticker; }
  const Asset<Sprite>& CollectableBar() const { return collectableBar; }
  // The level of the first run through the portal, and of the run for its star.
  int InitialPortalJumperDifficultyLevel() const { return initialPortalJumperDifficultyLevel; }
  int InitialPortalJumperStarDifficultyLevel() const { return initialPortalJumperStarDifficultyLevel; }
  // Counted from 1.
  int SpawnStarInBasketballLevel() const { return spawnStarInBasketballLevel; }
  const std::vector<int>& SpawnStarInPictureIndexes() const { return spawnStarInPictureIndexes; }
  int BoxUnlockCoins() const { return boxUnlockBonusCoins; }
  int CollectStarsCoins() const { return collectStarsBonusCoins; }
  // What a run through the portal does to the next one's level.
  int JumperDifficultyIncreasePerWin() const { return jumperDifficultyIncreasePerWin; }
  int JumperDifficultyDecreasePerLose() const { return jumperDifficultyDecreasePerLose; }

 private:
  AnimalTypes unlockAfterAnimal1 = AnimalTypes::None;
  AnimalTypes unlockAfterAnimal2 = AnimalTypes::None;
  AnimalLifeTypes unlockAfterAnimalLifeType = AnimalLifeTypes::Adult;
  AnimalTypes spawnEgg = AnimalTypes::Black;
  int portalCooldownTime = 0;
  Asset<Sprite> collectableSticker;
  Asset<Sprite> collectableBar;
  int initialPortalJumperDifficultyLevel = 1;
  int initialPortalJumperStarDifficultyLevel = 1;
  int spawnStarInBasketballLevel = 1;
  std::vector<int> spawnStarInPictureIndexes;
  int boxUnlockBonusCoins = 0;
  int collectStarsBonusCoins = 0;
  int jumperDifficultyIncreasePerWin = 1;
  int jumperDifficultyDecreasePerLose = 1;
  DESIGNER_FIELDS(PortalData, Resource, unlockAfterAnimal1, unlockAfterAnimal2, unlockAfterAnimalLifeType, spawnEgg,
                  portalCooldownTime, collectableSticker, collectableBar, initialPortalJumperDifficultyLevel,
                  initialPortalJumperStarDifficultyLevel, spawnStarInBasketballLevel, spawnStarInPictureIndexes,
                  boxUnlockBonusCoins, collectStarsBonusCoins, jumperDifficultyIncreasePerWin,
                  jumperDifficultyDecreasePerLose)
};
