/*
 * Plays clips picked from the designer's lists and keeps hold of one voice at a time for the
 * customer. One-off voices and the talking loop share animalSound, so a new voice first goes
 * through CheckAndDisableAnimalSound, which stops the old one and warns the loop. The loop is a
 * routine that starts a clip, waits for its end and asks its check again.
 */
#include "game/minigames/restaurant/serving/FoodGameSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/maths/Random.h"
#include "game/core/audio/SoundController.h"

namespace MiniGames::Food {

REGISTER(FoodGameSoundController)

void FoodGameSoundController::OnLoaded() {
  for (const FoodSoundEntry& entry : sounds) {
    if (soundsMap.contains(entry.type)) throw BadContent("two lists of " + EnumName(entry.type));
    // PlaySound picks from the list and PlayEndGameSounds takes its front, so an empty list is
    // refused at load.
    if (entry.clips.empty()) throw BadContent(EnumName(entry.type) + " has no clip");
    soundsMap[entry.type] = entry.clips;
  }
}

Ref<AudioSource> FoodGameSoundController::PlaySound(FoodGameSounds sound, float volume) {
  const auto found = soundsMap.find(sound);
  // A kind without clips, or a moment without a SoundController, gives null, which callers must
  // expect.
  if (found == soundsMap.end() || !SoundController::Current()) return nullptr;
  return SoundController::Instance().PlayAudioClip(Random::Pick(found->second), {.volume = volume, .isSpatial = true});
}

// True means that the same voice is still talking and should be left alone. Otherwise a playing
// voice is stopped and the caller may start its own.
bool FoodGameSoundController::CheckAndDisableAnimalSound(bool isSameSound) {
  if (animalSound && animalSound->IsPlaying()) {
    if (isSameSound) return true;
    SoundController::Instance().StopAudioSource(animalSound);
  }
  // The voice about to start is not the loop's, so the loop is told to let it end before talking
  // again.
  if (loopingAnimalCoroutine.IsRunning()) animalLoopInterrupt = true;
  return false;
}

void FoodGameSoundController::PlayAnimalSound(FoodGameSounds sound, float volume) {
  if (CheckAndDisableAnimalSound(currentFoodSound == sound)) return;
  currentFoodSound = sound;
  animalSound = PlaySound(sound, volume);
}

void FoodGameSoundController::PlayAnimalSound(AnimalSounds sound, float volume) {
  if (!SoundController::Current() || CheckAndDisableAnimalSound(currentSound == sound)) return;
  currentSound = sound;
  animalSound = SoundController::Instance().PlayAnimalSound(sound, {.volume = volume, .isSpatial = true});
}

void FoodGameSoundController::PlayLoopAnimalSound(AnimalSounds sound, std::function<bool()> playCheck) {
  animalLoopInterrupt = false;
  // The old loop is stopped before the check below, which would otherwise see it running and raise
  // the interrupt against the new loop.
  loopingAnimalCoroutine.Stop();
  CheckAndDisableAnimalSound(false);
  currentSound = sound;
  loopingAnimalCoroutine = StartRoutine(TalkLoop(sound, std::move(playCheck)));
}

Routine FoodGameSoundController::TalkLoop(AnimalSounds sound, std::function<bool()> playCheck) {
  // The check is asked between clips and not during one, so a clip already begun plays to its end
  // when the check turns false.
  while (playCheck()) {
    if (animalLoopInterrupt) {
      animalLoopInterrupt = false;
      // The wait reads the member afresh, so it follows whichever voice is there now. The check is
      // then asked again before the loop talks.
      co_await Until([this] { return !animalSound || !animalSound->IsPlaying(); });
      continue;
    }
    if (!SoundController::Current()) co_return;
    animalSound = SoundController::Instance().PlayAnimalSound(sound, {.isSpatial = true});
    // Gives up the frame on each round, even when no source came back and the wait below has
    // nothing to wait for.
    co_await NextFrame();
    co_await Until([this] { return !animalSound || !animalSound->IsPlaying(); });
  }
}

void FoodGameSoundController::StopAnimalLoopingSound(bool stopCurrentPlay) {
  const bool interrupted = animalLoopInterrupt;
  loopingAnimalCoroutine.Stop();
  loopingAnimalCoroutine = {};
  // After an interrupt the playing voice belongs to someone else, so it is left to finish.
  if (stopCurrentPlay && animalSound && animalSound->IsPlaying() && !interrupted) {
    SoundController::Instance().StopAudioSource(animalSound);
  }
}

void FoodGameSoundController::PlayTipsSound(int reward) {
  if (SoundController::Current()) {
    if (reward == 1) {
      SoundController::Instance().PlayInteractionSound(InteractionSounds::CoinPickUp);
    } else {
      SoundController::Instance().PlayUISound(UISounds::EarnCoin);
    }
  }
  PlaySound(FoodGameSounds::Tips, 0.6f);
}

void FoodGameSoundController::PlayCompleteFood() {
  if (SoundController::Current()) {
    // This source is not kept in animalSound, so it neither cuts off the customer's voice nor
    // interrupts the loop.
    SoundController::Instance().PlayAnimalSound(AnimalSounds::EggHatch, {.volume = 0.6f, .isSpatial = true});
  }
}

void FoodGameSoundController::PlayEndGameSounds(bool isWin) {
  if (!isWin) {
    PlaySound(FoodGameSounds::Lose, 0.6f);
    return;
  }
  const auto found = soundsMap.find(FoodGameSounds::Win);
  if (!SoundController::Current()) return;
  // The win clip is the first of its list, not a random one. The cannon sounds even when the list
  // is absent.
  if (found != soundsMap.end()) {
    SoundController::Instance().PlayAudioClip(found->second.front(),
                                              {.volume = 0.6f, .isSpatial = true, .positionX = 0.6f});
  }
  SoundController::Instance().PlayMainRoomToySound(MainRoomToysSounds::CannonShoot);
}

}  // namespace MiniGames::Food
