#include "game/core/audio/IntroSoundController.h"

REGISTER(IntroSoundController)

void IntroSoundController::PlayIntroSound() {
  audioPlayer->SetClip(intro);
  audioPlayer->Play();
}
