#pragma once

// How a sound is to be played: `PlayAnimalSound(AnimalSounds::AnimalHappy, {.isSpatial = true, .positionX = x})`.
struct SoundSettings {
  float volume = 1;
  // A spatial or looping sound gets a source of its own at positionX, which can be stopped later.
  bool isSpatial = false;
  float positionX = 0;
  float delay = 0;
  // Above 0: cuts the clip after this long.
  float customClipDuration = 0;
  // At 0 the pitch varies a little by chance.
  float customPitch = 0;
  // Fades in over this long; only on a source of its own.
  float fadeDuration = 0;
  bool isLooping = false;
  // Plays even while the loading screen is up.
  bool ignoreSceneTransitionMuting = false;
};
