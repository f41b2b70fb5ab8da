#pragma once

#include "engine/base/Singleton.h"
#include "game/minigames/flying/LevelType.h"

// Which run of the flying game has been chosen.
class FlyingGameDataManager : public Singleton<FlyingGameDataManager> {
 public:
  // Demo until the map chooses an area. Not saved.
  LevelType SelectedLevelType() const { return selectedLevelType; }
  void SetSelectedLevelType(LevelType type) { selectedLevelType = type; }
  // Not saved.
  bool HasEnteredBonusLevel() const { return hasEnteredBonusLevel; }
  void SetHasEnteredBonusLevel(bool entered) { hasEnteredBonusLevel = entered; }

 private:
  LevelType selectedLevelType = LevelType::Demo;
  bool hasEnteredBonusLevel = false;
};
