/*
 * Answers a bundle request with null after logging the platform name, which is fixed at compile
 * time; the requested name is not used.
 */
#include "game/bridges/utils/AssetBundlesWrapper.h"

#include "engine/base/Log.h"

namespace Quobblix {

std::string_view AssetBundlesWrapper::RunningPlatformName() {
#if defined(__linux__)
  return "Linux";
#else
  return "Unknown";
#endif
}

std::shared_ptr<AssetBundle> AssetBundlesWrapper::LoadAssetBundle(const std::string&) {
  Log::Info("Platform not supported: {}", RunningPlatformName());
  return nullptr;
}

}  // namespace Quobblix
