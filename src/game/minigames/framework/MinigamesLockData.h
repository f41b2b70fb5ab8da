#pragma once

#include "engine/assets/Resource.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/framework/GamesList.h"

struct LockedGames {
  GamesList game = GamesList::Jumper;
  // The kind that must have grown up.
  AnimalTypes lockItem = AnimalTypes::None;
  RECORD_FIELDS(game, lockItem)
};

// The designers' table of what unlocks each mini-game.
class MinigamesLockData : public Resource {
 public:
  const std::vector<LockedGames>& GameLocksList() const { return lockData; }

 private:
  std::vector<LockedGames> lockData;
  DESIGNER_FIELDS(MinigamesLockData, Resource, lockData)
};
