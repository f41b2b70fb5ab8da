#pragma once

#include <string>

#include "playtest/commands/Condition.h"

namespace Playtest {

bool LoadingScreenShows();
// Whether that scene is loaded and the loading screen gone.
Finding CheckScene(const std::string& name);

}  // namespace Playtest
