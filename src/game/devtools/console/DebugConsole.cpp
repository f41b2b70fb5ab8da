#include "game/devtools/console/DebugConsole.h"

namespace Quobblix {

void DebugConsole::AddSDKVersion(const std::vector<PackageVersion>& versions) {
  std::string lines;
  for (const PackageVersion& version : versions) lines += version.ToString() + "\n";
  Instance().versionLog += lines;
}

}  // namespace Quobblix
