#pragma once

#include <string>

namespace Quobblix::StatsTracker {

// Sends one request to the ad tracker, if that is switched on, adding whichever of the platform, the bundle id and
// the version it lacks.
void CallUrl(std::string url);

}  // namespace Quobblix::StatsTracker
