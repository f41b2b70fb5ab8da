#pragma once

#include "engine/audio/AudioSource.h"

// Plays the splash screen's jingle when the logo's animation asks for it.
class IntroSoundController : public Component {
 public:
  void PlayIntroSound();

 private:
  Ref<AudioSource> audioPlayer;
  Asset<AudioClip> intro;
  DESIGNER_ACTIONS(&IntroSoundController::PlayIntroSound)
  DESIGNER_FIELDS(IntroSoundController, Component, audioPlayer, intro)
};
