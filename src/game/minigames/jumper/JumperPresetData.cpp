/*
 * Looks up the goal row of a level, and on loading rejects a preset whose tables the climb could
 * not use.
 */
#include "game/minigames/jumper/JumperPresetData.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/materials/Material.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/building/Template.h"
#include "game/minigames/jumper/world/JumperRows.h"

namespace MiniGames::Jumper {

REGISTER(JumperPresetData)

int JumperPresetData::LevelDistance(int level) const {
  // With three levels in the table, level 7 reads index 2 and level -1 reads index 0. An empty
  // table has no valid range to clamp to, which is why OnLoaded refuses one.
  return levelDistances[std::clamp(level, 0, static_cast<int>(levelDistances.size()) - 1)];
}

void JumperPresetData::OnLoaded() {
  if (platformPrefabs.size() < 2) throw BadContent("it needs at least two types of platform");
  // The empty check must come first, because LastLevelDistance calls back().
  if (levelDistances.empty() || LastLevelDistance() < 4) throw BadContent("the last level needs at least four rows");
  if (powerupSkipDistance > JumperRows::RowsAhead(*this)) throw BadContent("a power-up skips more rows than exist");
  if (jumpSounds.empty()) throw BadContent("it needs a jump sound");
}

}  // namespace MiniGames::Jumper
