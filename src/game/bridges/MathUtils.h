#pragma once

#include <string_view>

// Numbers as any country writes them: "1.5", "1,5", "1,234.5", "1.234,5". Other text is logged and gives `fallback`.
namespace Quobblix::MathUtils {

double ParseDouble(std::string_view text, double fallback = 0);
// Also gives `fallback` for "NaN".
float ParseFloat(std::string_view text, float fallback = 0);

}  // namespace Quobblix::MathUtils

namespace MathUtils = Quobblix::MathUtils;
