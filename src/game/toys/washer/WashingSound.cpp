/*
 * Keeps one looping track going and crossfades to the next on request. Playing gives up early if
 * the controller is fading out, the kind has no clips or the chosen clip is already the active
 * one. Otherwise the old track is released first and the new one starts with the same fade time,
 * so the two overlap.
 */
#include "game/toys/washer/WashingSound.h"

#include "engine/base/maths/Random.h"
#include "game/core/audio/SoundController.h"

namespace {

constexpr float WASHING_SOUND_MIX_TIME = 0.15f;

}  // namespace

void WashingSound::Play(const Component& place, SecondRoomToysSounds sound, int index) {
  SoundController& sounds = SoundController::Instance();
  const AudioClips* clips = FindClips(sounds.SecondRoomToysSounds(), sound);
  if (sounds.IsFadingOut() || !clips || clips->empty()) return;
  // A numbered clip wraps round the list: with 3 clips, index 4 picks clip 1.
  const AudioClips chosen{index == ANY_CLIP ? Random::Pick(*clips) : (*clips)[index % clips->size()]};
  if (activeTrack && activeTrack->Clip() == chosen.front()) return;

  Stop(WASHING_SOUND_MIX_TIME);
  activeTrack = sounds.PlayKind(&chosen, EnumName(sound),
                                {.isSpatial = true,
                                 .positionX = place.Object().Position().x,
                                 .fadeDuration = WASHING_SOUND_MIX_TIME,
                                 .isLooping = true,
                                 .ignoreSceneTransitionMuting = true});
}

// A change of scene fades and ends every sound by itself.
void WashingSound::Stop(float mixTime) {
  SoundController& sounds = SoundController::Instance();
  // While the controller is fading out, the track is merely forgotten, not faded a second time.
  if (!sounds.IsFadingOut()) sounds.StopAudioSourceWithFade(activeTrack, mixTime);
  activeTrack = nullptr;
}
