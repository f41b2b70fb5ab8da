#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/framework/GamesList.h"

class Sprite;

struct LockedGames {
  GamesList game = GamesList::Jumper;
  // The kind that must have grown up.
  AnimalTypes lockItem = AnimalTypes::None;
  // Its entry in the list must also have its collectables.
  bool lockedByCollectables = false;
  // Shown by the new-game hint, which remembers it by its name. Every game in the list has one.
  OptionalAsset<Sprite> displaySprite;
  RECORD_FIELDS(game, lockItem, lockedByCollectables, displaySprite)
};

// The designers' table of what unlocks each mini-game.
class MinigamesLockData : public Resource {
 public:
  const std::vector<LockedGames>& GameLocksList() const { return lockData; }
  // Null for a game that nothing locks.
  const LockedGames* Find(GamesList game) const;

 private:
  std::vector<LockedGames> lockData;
  DESIGNER_FIELDS(MinigamesLockData, Resource, lockData)
};
