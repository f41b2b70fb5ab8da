/*
 * Searches the lock table in order, so of duplicate entries the first wins.
 */
#include "game/minigames/framework/MinigamesLockData.h"

#include "engine/render/sprites/Sprite.h"

REGISTER(MinigamesLockData)

const LockedGames* MinigamesLockData::Find(GamesList game) const {
  const auto found = std::ranges::find(lockData, game, &LockedGames::game);
  // Points into the list itself, not to a copy.
  return found == lockData.end() ? nullptr : &*found;
}
