#pragma once

#include <string>

namespace Playtest {

class Play;

// Lets the game run with every frame drawn, and gives its figures as one line of JSON.
std::string MeasureStats(Play& play, double seconds);

}  // namespace Playtest
