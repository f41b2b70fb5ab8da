#pragma once

#include <string_view>

// The servers and the saved keys know this build by its store's platform, wherever it runs.
namespace Quobblix::PlatformUtils {

inline constexpr std::string_view PLATFORM_TITLE = "Android";

inline std::string_view GetCurrentPlatformName() { return "android"; }

}  // namespace Quobblix::PlatformUtils
