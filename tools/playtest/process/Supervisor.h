#pragma once

#include "playtest/Options.h"

namespace Playtest {

// Runs a play to its end and gives whether every line held. Each run of the game gets a process of its own, so that
// a `launch` inherits nothing but the files, and a crash is reported with its line like any other failure.
// Throws std::runtime_error for a play that cannot be read.
bool Supervise(Options options);

}  // namespace Playtest
