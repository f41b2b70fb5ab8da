#pragma once

#include "engine/base/maths/Math.h"

union SDL_Event;

// The window's size in the two units that SDL's events need.
struct SdlWindowArea {
  Vec2 points{1};
  Vec2 pixels{1};
};

// Passes an event to `Input` if it is about a finger, the mouse's left button or one of the game's keys.
void PushSdlInput(const SDL_Event& event, const SdlWindowArea& area);
