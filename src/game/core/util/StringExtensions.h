#pragma once

#include <string>
#include <string_view>

#include "engine/base/maths/Color.h"

// Colours as they are saved: "RGBA(1.000, 0.500, 0.000, 1.000)".
namespace StringExtensions {

std::string FromColor(Color color);
// Magenta for any other text. Channels that are not given are 0.
Color ToColor(std::string_view text);

}  // namespace StringExtensions
