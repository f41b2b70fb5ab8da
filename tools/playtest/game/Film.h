#pragma once

#include <optional>

#include "engine/render/textures/Bitmap.h"
#include "playtest/script/Target.h"

namespace Playtest {

class Play;

// Lets the game run and gives twelve evenly spaced moments, first and last included, on one sheet in reading order.
// With a subject they are close-ups of where it stood at the start.
Bitmap FilmSheet(Play& play, double seconds, const std::optional<Target>& subject);

}  // namespace Playtest
