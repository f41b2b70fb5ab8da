/*
 * Turns text into a number by first bringing it to one notation, with a point for decimals and no
 * grouping. Both public functions go through Parse and differ in type, log prefix and the
 * treatment of NaN.
 */
#include "game/bridges/MathUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Quobblix::MathUtils {
namespace {

double Parse(std::string_view text, double fallback, std::string_view failurePrefix) {
  std::string plain(text);
  // Where both marks occur the last is the decimal one, and the other groups thousands.
  const size_t lastMark = plain.find_last_of(".,");
  // In "1.234,5" the last mark is a comma, so the points go: "1234,5", which the next line makes
  // "1234.5".
  if (lastMark != std::string::npos) std::erase(plain, plain[lastMark] == '.' ? ',' : '.');
  std::ranges::replace(plain, ',', '.');
  const auto number = Strings::ParseNumber(Strings::Trim(plain));
  if (!number) Log::Info("{}\"{}\" is not a number", failurePrefix, text);
  return number.value_or(fallback);
}

}  // namespace

double ParseDouble(std::string_view text, double fallback) {
  return Parse(text, fallback, "ParseDouble parse failed with error: ");
}

float ParseFloat(std::string_view text, float fallback) {
  const auto number = static_cast<float>(Parse(text, fallback, "ParseFloat parse failed with error: "));
  return std::isnan(number) ? fallback : number;
}

}  // namespace Quobblix::MathUtils
