#pragma once

#include <string>

// A fresh random identifier in its 36-character form. It does not draw on the game's seeded random source.
std::string NewGuid();
