/*
 * Names the tracks and the layers that serve as keys for music.
 */
#pragma once

#include "engine/base/Enum.h"

NAMED_ENUM(Track, None, Basketball, Jumper, Intro, Main, Mask, Drawing, Restaurant, Merge, SwipeGame, Flying,
           JumperSpace)

// The layers of Track::Main.
NAMED_ENUM(WorldTypeMusic, Garden, Room, Beach)
