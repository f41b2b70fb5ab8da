#pragma once

#include "game/core/audio/lists/SoundListData.h"

// Everything the cat room sounds: the bath, the cat, the scratcher and the speaker.
NAMED_ENUM(CatRoomSounds, BathWash, BathShampoo, BathBrush, BathJumpIn, BathJumpOut, BathActive, CatShakeOffWater,
           CatEatFood, CatDrinkWater, CatEatCookie, CatSleepEnd, CatFawn, CatTalk, CatNod, CatPet, CatHappy01,
           CatHappy02, ScratcherSpin, ScratcherSeatJump, SpeakerSong, CatFootsteps, BoomboxAppear, BoomboxDisappear,
           CatMeow)

using CatRoomSound = SoundBase<CatRoomSounds>;

class CatRoomSoundListData : public SoundListData<CatRoomSounds, CatRoomSound> {
  DESIGNER_FIELDS(CatRoomSoundListData, SoundListData)
};
