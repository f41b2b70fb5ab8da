#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Quobblix {

// A packed archive of assets. The builds that read them have their own; this one never has any.
class AssetBundle;

// Loads a named bundle of the app's read-only assets, from a folder chosen by platform. On a platform that has no
// bundles it logs the platform and gives none, and reads nothing.
class AssetBundlesWrapper {
 public:
  static std::shared_ptr<AssetBundle> LoadAssetBundle(const std::string& name);

  // The name by which logs know the platform the game runs on.
  static std::string_view RunningPlatformName();
};

}  // namespace Quobblix
