#pragma once

#include <string_view>

namespace AppInfo {

inline constexpr std::string_view TITLE = "Derivozo";
inline constexpr std::string_view FOLDER_NAME = "derivozo";
// Whole numbers joined by dots.
inline constexpr std::string_view VERSION = "1.0.0";

}  // namespace AppInfo
