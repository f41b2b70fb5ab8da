/*
 * Sorts the device into a capability class once, at construction, by its memory and, in one band
 * only, its graphics API. A memory size above zero in the game settings takes the place of the
 * device's own.
 */
#include "game/bridges/DeviceInfoManager.h"

#include "engine/platform/Device.h"
#include "game/config/GameSettings.h"

namespace {

// Megabytes.
constexpr int LOW_MEMORY_THRESHOLD = 1500;
constexpr int MED_MEMORY_THRESHOLD = 2500;
constexpr int HIGH_MEMORY_THRESHOLD = 3500;

DeviceInfoManager::DeviceCapabilitiesType Classify(int memoryMb, std::string_view graphicsApi) {
  using enum DeviceInfoManager::DeviceCapabilitiesType;
  if (memoryMb < LOW_MEMORY_THRESHOLD) return Minimal;
  // With 2000 MB, Vulkan or Metal gives Medium and any other API gives Low.
  if (memoryMb < MED_MEMORY_THRESHOLD) return graphicsApi == "Vulkan" || graphicsApi == "Metal" ? Medium : Low;
  return memoryMb < HIGH_MEMORY_THRESHOLD ? High : Maximum;
}

}  // namespace

DeviceInfoManager::DeviceInfoManager() {
  const Device& device = Device::Instance();
  const int assumedMb = GameSettings::Current().memoryMb;
  capabilities = Classify(assumedMb > 0 ? assumedMb : device.memoryMb, device.graphicsApi);
}
