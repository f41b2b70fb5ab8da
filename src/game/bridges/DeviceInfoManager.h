#pragma once

#include "engine/base/Singleton.h"

// How much this device can take: it decides how many creatures a room holds.
class DeviceInfoManager : public Singleton<DeviceInfoManager> {
 public:
  enum class DeviceCapabilitiesType { Minimal, Low, Medium, High, Maximum };

  static constexpr int TARGET_FRAME_RATE = 60;

  DeviceInfoManager();

  DeviceCapabilitiesType DeviceCapabilities() const { return capabilities; }

 private:
  DeviceCapabilitiesType capabilities;
};
