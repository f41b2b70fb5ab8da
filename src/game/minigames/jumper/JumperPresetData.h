#pragma once

#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/assets/Resource.h"
#include "engine/assets/Resources.h"
#include "game/core/audio/music/Track.h"

class AudioClip;
class Material;
class Sprite;
class Template;

namespace MiniGames::Jumper {

// The look, the measures and the levels of one of the jumper's two worlds.
class JumperPresetData : public Resource {
 public:
  int LastLevelDistance() const { return levelDistances.back(); }
  // Levels beyond the table are as long as its last.
  int LevelDistance(int level) const;

  // By platform type: the first is the plain one, and the last never lies on the way up.
  std::vector<Asset<Template>> platformPrefabs;
  Asset<Template> giftPrefab;
  Asset<Template> coinPrefab;
  Asset<Template> prefabFXGiftBox;
  Asset<Template> powerupPrefab;
  Asset<Sprite> giftIcon;
  Asset<Sprite> platformIcon;
  std::vector<Asset<Sprite>> popupGiftImages;

  Gradient skyGradient;
  Asset<Material> skyMaterial;
  float skyGradientMultiplier = 0;  // From height to a place in the gradient.
  float skyHeightMultiplier = 1;    // How many screens of the gradient show on one.
  float cameraMovementSmoothTime = 0.3f;
  float jumperCamOffset = 0;  // The camera aims this far above the creature.

  float powerupJumpHeight = 0;
  int powerupSkipDistance = 0;    // Rows.
  float powerupSkipDuration = 0;  // A trampoline's in jumps, a rocket's in seconds.
  int powerupSpawnLevel = 0;

  int gridWidth = 7;
  int gridHeight = 10;
  float platformWidth = 0;  // From column to column.
  float platformSpacing = 0;
  float firstOffset = 0;  // The height of the ground.
  float repositionDistance = 0;
  std::vector<int> levelDistances;  // The goal row of each level.

  float jumpSpeed = 1;  // Jumps a second.
  float jumpHeight = 0;
  float fallSpeed = 1;

  Track music = Track::Jumper;
  Asset<AudioClip> giftCollectedSound;
  std::vector<Asset<AudioClip>> jumpSounds;

  void OnLoaded() override;

  DESIGNER_FIELDS(JumperPresetData, Resource, platformPrefabs, giftPrefab, coinPrefab, prefabFXGiftBox, powerupPrefab,
                  giftIcon, platformIcon, popupGiftImages, skyGradient, skyMaterial, skyGradientMultiplier,
                  skyHeightMultiplier, cameraMovementSmoothTime, jumperCamOffset, powerupJumpHeight,
                  powerupSkipDistance, powerupSkipDuration, powerupSpawnLevel, gridWidth, gridHeight, platformWidth,
                  platformSpacing, firstOffset, repositionDistance, levelDistances, jumpSpeed, jumpHeight, fallSpeed,
                  music, giftCollectedSound, jumpSounds)
};

}  // namespace MiniGames::Jumper
