/*
 * Lists the keys by which party sounds are set up, looked up and played.
 */
#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(CelebrationSounds, None, StartBirthday, ConfettiChimes, CakeDrop, PartyHorns, CandleBlowOut, CandleThrowAway,
           CakeEat, EmptyPlateSlide, AnimalShouts, AnimalLaugh, MoreBalloons, EndBirthday, BalloonPop, HatPropellerSpin)
