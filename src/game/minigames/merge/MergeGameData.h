#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Gradient.h"
#include "engine/assets/Resources.h"
#include "engine/base/Singleton.h"
#include "game/core/audio/lists/SoundKinds.h"
#include "game/creatures/AnimalTypes.h"
#include "game/creatures/animation/SpineAni.h"
#include "game/minigames/framework/MergeGameSounds.h"

class AudioSource;

namespace MiniGames::Merge {

// One level of the merge game: the kind to reach, and how hard the tower is on the way.
struct MergeLevelData {
  AnimalTypes animalType = AnimalTypes::None;
  // Merges in a row that must be exceeded before a cloud with a power-up comes.
  int mergeComboCount = 0;
  // The higher it is, the longer eggs keep hatching the first kinds while the highest creature grows.
  float spawnedTypeModifier = 2;
  // How often a cloud that holds a creature shakes before it falls; below 1 it never falls.
  int collapsingPlatformLoops = 0;
  RECORD_FIELDS(animalType, mergeComboCount, spawnedTypeModifier, collapsingPlatformLoops)

  AnimalTypes AnimalType() const { return animalType; }
  int MergeComboCount() const { return mergeComboCount; }
  float NextSpawnedTypeModifier() const { return spawnedTypeModifier; }
  int CollapsingPlatformLoopCount() const { return collapsingPlatformLoops; }
};

// The kinds in the order in which two alike merge into the next, the levels, and the colours of the climb.
class MergeGameData : public Resource {
 public:
  const std::vector<AnimalTypes>& AnimalsMergeOrder() const { return animalsMergeOrder; }
  const std::vector<MergeLevelData>& LevelsData() const { return levelsData; }
  const MergeLevelData& EndlessModeData() const { return endlessModeData; }
  const Gradient& SkyGradient() const { return skyGradient; }
  const Gradient& RoomGradient() const { return roomGradient; }
  float SkyGradientMultiplier() const { return skyGradientMultiplier; }
  float SkyHeightOffset() const { return skyHeightOffset; }
  int MaxCameraHeight() const { return maxCameraHeight; }
  // -1 for a kind that is not in the order.
  int AnimalsOrderIndexOf(AnimalTypes kind) const;

  void OnLoaded() override;

  // What is wrong with such a table, or nothing.
  static std::optional<std::string> Fault(const std::vector<AnimalTypes>& order,
                                          const std::vector<MergeLevelData>& levels, const MergeLevelData& endless,
                                          int maxCameraHeight);

 private:
  std::vector<AnimalTypes> animalsMergeOrder;
  std::vector<MergeLevelData> levelsData;
  MergeLevelData endlessModeData;
  Gradient skyGradient;
  Gradient roomGradient;
  float skyGradientMultiplier = 0.05f;
  float skyHeightOffset = 1;
  int maxCameraHeight = 12;
  DESIGNER_FIELDS(MergeGameData, Resource, animalsMergeOrder, levelsData, endlessModeData, skyGradient, roomGradient,
                  skyGradientMultiplier, skyHeightOffset, maxCameraHeight)
};

// One animation of the board, with the creature's sound.
struct MergeAnimation {
  SpineAni animation;
  // Above 0 the animation loops that long; at 0 it plays once.
  float loopingAnimDuration = 0;
  AnimalSounds audioType = AnimalSounds::AnimalHappy;
  bool isAudioEnabled = true;
  bool isAudioPlayedOnce = false;
  RECORD_FIELDS(animation, loopingAnimDuration, audioType, isAudioEnabled, isAudioPlayedOnce)
};

class MergeAnimationsData : public Resource {
 public:
  const MergeAnimation& RandomMergeAnimation() const;
  const MergeAnimation& RandomEntranceAnimation() const;
  const MergeAnimation& FallAnimation() const { return fallAnimation; }

  void OnLoaded() override;

 private:
  std::vector<MergeAnimation> mergeAnimations;
  std::vector<MergeAnimation> entranceAnimations;
  MergeAnimation fallAnimation;
  DESIGNER_FIELDS(MergeAnimationsData, Resource, mergeAnimations, entranceAnimations, fallAnimation)
};

// Plays the merge game's table, which the controller hands over when its scene is made.
class MergeGameSoundsManager : public Singleton<MergeGameSoundsManager> {
 public:
  void SetMergeGameSounds(const std::vector<MergeGameSound>& sounds);
  Ref<AudioSource> PlayMergeSpatialSound(MergeGameSounds type, float volume, float positionX);
  Ref<AudioSource> PlayMergeSoundCustomPitch(MergeGameSounds type, float customPitch, float volume, bool isSpatial,
                                             float positionX);
  void PlayMergeSoundOnce(MergeGameSounds type, float volume, float customPitch, float positionX);
  void Clear() { mergeGameSounds.clear(); }
  bool Has(MergeGameSounds type) const { return mergeGameSounds.contains(type); }

 private:
  std::map<MergeGameSounds, AudioClips> mergeGameSounds;
};

}  // namespace MiniGames::Merge
