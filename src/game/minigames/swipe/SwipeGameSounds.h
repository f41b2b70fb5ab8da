/*
 * Names the swipe game's sounds in one enum, and builds the sound entry type and the
 * designer-filled list type on it.
 */
#pragma once

#include "game/core/audio/lists/SoundListData.h"

// The swipe game's sounds.
NAMED_ENUM(SwipeGameSounds, Win, Lose, FloaterPull, FloaterRelease, WallHit, ObstacleBreak, BalloonPop, BombHit, Portal,
           PowerupPickup, ScalePowerup, MagnetPowerup, SlowObstacleHit, ScalePowerupEnd)

using SwipeGameSound = SoundBase<SwipeGameSounds>;
class SwipeGameSoundListData : public SoundListData<SwipeGameSounds, SwipeGameSound> {
  DESIGNER_FIELDS(SwipeGameSoundListData, SoundListData)
};
