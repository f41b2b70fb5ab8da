/*
 * Checks the merge game's designer tables as they load, answers lookups in the merge order and
 * plays the game's sounds. A table with a fault ends its load with BadContent, so later code can
 * rely on a filled merge order, at least one level and animations to pick from. The sound manager
 * stands apart from those tables: its own map has to be filled first, and a type without an entry
 * is skipped without an error.
 */
#include "game/minigames/merge/MergeGameData.h"

#include <algorithm>

#include "engine/base/maths/Random.h"
#include "game/core/audio/SoundController.h"

namespace MiniGames::Merge {

REGISTER(MergeGameData)
REGISTER(MergeAnimationsData)

namespace {

// The tutorial shows these three in turn: the first hatches, two make the second, and the third takes the power-up.
constexpr AnimalTypes TUTORIAL_KINDS[] = {AnimalTypes::ZizuvIdidu, AnimalTypes::StrawberryFluff,
                                          AnimalTypes::FluffyDeer};

}  // namespace

int MergeGameData::AnimalsOrderIndexOf(AnimalTypes kind) const {
  const auto found = std::ranges::find(animalsMergeOrder, kind);
  return found == animalsMergeOrder.end() ? -1 : static_cast<int>(found - animalsMergeOrder.begin());
}

void MergeGameData::OnLoaded() {
  if (const auto fault = Fault(animalsMergeOrder, levelsData, endlessModeData, maxCameraHeight))
    throw BadContent(*fault);
}

std::optional<std::string> MergeGameData::Fault(const std::vector<AnimalTypes>& order,
                                                const std::vector<MergeLevelData>& levels,
                                                const MergeLevelData& endless, int maxCameraHeight) {
  // Three tutorial kinds plus one make the minimum of four. This check must come first, because
  // the loop below indexes the first three entries without a bounds check.
  if (order.size() < std::size(TUTORIAL_KINDS) + 1) return "the merge order needs at least four kinds";
  for (size_t i = 0; i < std::size(TUTORIAL_KINDS); ++i) {
    if (order[i] != TUTORIAL_KINDS[i])
      return "the merge order must begin with ZizuvIdidu, StrawberryFluff and FluffyDeer";
  }
  if (levels.empty()) return "there is no level";
  if (maxCameraHeight < 1) return "maxCameraHeight must be at least 1";
  const auto isInOrder = [&](AnimalTypes kind) { return std::ranges::find(order, kind) != order.end(); };
  // Runs one pass more than there are levels: the last, where i equals levels.size(), puts the
  // endless record through the same collapse loop checks.
  for (size_t i = 0; i <= levels.size(); ++i) {
    const bool isEndless = i == levels.size();
    const MergeLevelData& level = isEndless ? endless : levels[i];
    // The endless record's kind is never read: its goal is the last of the order.
    if (!isEndless && !isInOrder(level.animalType))
      return EnumName(level.animalType) + " is a level's goal but not in the merge order";
    const int loops = level.collapsingPlatformLoops;
    if (loops == 2) return "collapse loops of 2 leave no step between the heights of the climb";
    // With 15 loops the height must be at least 13, so a maximum of 12 is a fault, while 14 loops
    // still pass. Loop counts of 1 or less meet neither check.
    if (loops > 2 && maxCameraHeight < loops - 2) return "maxCameraHeight must be at least the collapse loops less 2";
  }
  return std::nullopt;
}

// The list can't be empty here once OnLoaded has accepted the resource.
const MergeAnimation& MergeAnimationsData::RandomMergeAnimation() const { return Random::Pick(mergeAnimations); }
const MergeAnimation& MergeAnimationsData::RandomEntranceAnimation() const { return Random::Pick(entranceAnimations); }

void MergeAnimationsData::OnLoaded() {
  if (mergeAnimations.empty() || entranceAnimations.empty())
    throw BadContent("there must be at least one merge and one entrance animation");
}

// Replaces the whole table. When a type is listed twice, the later entry wins.
void MergeGameSoundsManager::SetMergeGameSounds(const std::vector<MergeGameSound>& sounds) {
  mergeGameSounds.clear();
  for (const MergeGameSound& sound : sounds) mergeGameSounds[sound.type] = sound.clips;
}

Ref<AudioSource> MergeGameSoundsManager::PlayMergeSpatialSound(MergeGameSounds type, float volume, float positionX) {
  return PlayMergeSoundCustomPitch(type, 0, volume, true, positionX);
}

Ref<AudioSource> MergeGameSoundsManager::PlayMergeSoundCustomPitch(MergeGameSounds type, float customPitch,
                                                                   float volume, bool isSpatial, float positionX) {
  // Uses find because operator[] would add an empty entry, and Has would then report a sound that
  // was never set. The caller gets null for a missing type.
  const auto found = mergeGameSounds.find(type);
  if (found == mergeGameSounds.end()) return nullptr;
  return SoundController::Instance().PlayKind(
      &found->second, EnumName(type),
      {.volume = volume, .isSpatial = isSpatial, .positionX = positionX, .customPitch = customPitch});
}

// Hands back no source, so this suits sounds that the caller need not stop or change later. The
// clip is picked here.
void MergeGameSoundsManager::PlayMergeSoundOnce(MergeGameSounds type, float volume, float customPitch,
                                                float positionX) {
  const auto found = mergeGameSounds.find(type);
  if (found == mergeGameSounds.end()) return;
  SoundController::Instance().PlaySpatialAudioClipOnce(
      PickClip(found->second),
      {.volume = volume, .isSpatial = true, .positionX = positionX, .customPitch = customPitch});
}

}  // namespace MiniGames::Merge
