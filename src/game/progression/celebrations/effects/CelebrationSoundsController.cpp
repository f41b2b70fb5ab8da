/*
 * Turns the designers' list of sounds into a map at load and plays from that map by key, so
 * PlaySound finds nothing until OnLoaded has run.
 */
#include "game/progression/celebrations/effects/CelebrationSoundsController.h"

#include "game/core/audio/SoundController.h"

REGISTER(CelebrationSoundsController)

void CelebrationSoundsController::OnLoaded() {
  for (const CelebrationSoundEntry& entry : birthdaySounds) {
    // PlaySound takes the front of the clip list, which must therefore hold at least one.
    if (entry.clips.empty()) throw BadContent(EnumName(entry.type) + " has no clip");
    if (!soundEntries.emplace(entry.type, entry).second) throw BadContent(EnumName(entry.type) + " is listed twice");
  }
}

Ref<AudioSource> CelebrationSoundsController::PlaySound(CelebrationSounds type, float positionX, Manner manner) const {
  const auto found = soundEntries.find(type);
  if (found == soundEntries.end()) return nullptr;
  const CelebrationSoundEntry& entry = found->second;
  const AudioClips choice = manner.playRandom ? entry.clips : AudioClips{entry.clips.front()};
  // A delay of 0 counts as not given: for an entry with 0.3, a manner of 0 waits 0.3 and one of
  // 0.1 waits 0.1.
  return SoundController::Instance().PlayKind(&choice, EnumName(type),
                                              {.volume = entry.volume,
                                               .isSpatial = true,
                                               .positionX = positionX,
                                               .delay = manner.delay > 0 ? manner.delay : entry.delay,
                                               .isLooping = manner.loop});
}
