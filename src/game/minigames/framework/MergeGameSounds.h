#pragma once

#include "game/core/audio/lists/SoundListData.h"

// The merge game's sounds. The flying map plays a few of them too (hatching, merging, a power-up appearing), from
// a table of its own, which is why the table lives with what every game shares.
NAMED_ENUM(MergeGameSounds, MergeSuccess, ObstacleCrack, ReduzuSad, LadybugFall, EggHatch, PlatformFlyIn, InDanger,
           BarFill, StarCollect, StarFly, PowerUpAppear, PowerUpUse)

using MergeGameSound = SoundBase<MergeGameSounds>;
class MergeGameSoundListData : public SoundListData<MergeGameSounds, MergeGameSound> {
  DESIGNER_FIELDS(MergeGameSoundListData, SoundListData)
};
