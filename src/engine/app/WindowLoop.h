#pragma once

#include "engine/app/Application.h"
#include "engine/platform/window/Window.h"

// Plays the game in a window until it quits or is closed. Throws, with one line for the player, if it cannot start.
void PlayInWindow(const ApplicationSettings& settings, const WindowSettings& windowSettings);
