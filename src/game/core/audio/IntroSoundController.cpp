#include "game/core/audio/IntroSoundController.h"

#include "game/core/audio/SoundController.h"

REGISTER(IntroSoundController)

void IntroSoundController::PlayIntroSound() {
  // The stored switch reaches the mixer only in the start menu.
  if (!SoundController::IsSFXEnabled()) return;
  audioPlayer->SetClip(intro);
  audioPlayer->Play();
}
