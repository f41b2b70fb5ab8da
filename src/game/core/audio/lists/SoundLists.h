/*
 * Ties each enum of sound kinds to an entry type and to a table class. The classes add no members
 * of their own, so what sets one table apart from another is the pair of template arguments. Each
 * alias comes before the class that takes it as an argument.
 */
#pragma once

#include "game/core/audio/lists/SoundKinds.h"
#include "game/core/audio/lists/SoundListData.h"

// The six tables that the SoundController plays from.

using AnimalSound = SoundBase<AnimalSounds>;
class AnimalSoundListData : public SoundListData<AnimalSounds, AnimalSound> {
  // Inside the class the bare name SoundListData means this very base, so it needs no template
  // arguments.
  DESIGNER_FIELDS(AnimalSoundListData, SoundListData)
};

using InteractionSound = SoundBase<InteractionSounds>;
class InteractionSoundListData : public SoundListData<InteractionSounds, InteractionSound> {
  DESIGNER_FIELDS(InteractionSoundListData, SoundListData)
};

using MainRoomToySound = SoundBase<MainRoomToysSounds>;
class MainRoomSoundListData : public SoundListData<MainRoomToysSounds, MainRoomToySound> {
  DESIGNER_FIELDS(MainRoomSoundListData, SoundListData)
};

using SecondRoomToySound = SoundBase<SecondRoomToysSounds>;
class SecondRoomSoundListData : public SoundListData<SecondRoomToysSounds, SecondRoomToySound> {
  DESIGNER_FIELDS(SecondRoomSoundListData, SoundListData)
};

using MinigameSound = SoundBase<MinigameSounds>;
class MinigameSoundListData : public SoundListData<MinigameSounds, MinigameSound> {
  DESIGNER_FIELDS(MinigameSoundListData, SoundListData)
};

using UISound = SoundBase<UISounds>;
class UISoundListData : public SoundListData<UISounds, UISound> {
  DESIGNER_FIELDS(UISoundListData, SoundListData)
};
