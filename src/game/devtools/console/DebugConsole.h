#pragma once

#include <string>
#include <vector>

#include "engine/base/Singleton.h"
#include "game/bridges/PackageVersions.h"

namespace Quobblix {

// What the developer console shows of the packages in the build, kept for it whether or not it is on screen.
class DebugConsole : public Singleton<DebugConsole> {
 public:
  // Each version's text on a line of its own, after those already there. An empty list adds nothing.
  static void AddSDKVersion(const std::vector<PackageVersion>& versions);

  std::string versionLog;
};

}  // namespace Quobblix
