/*
 * Splits lines into words and reads numbers, times and left or right names from them.
 */
#include "engine/skeleton/format/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"

namespace SkeletonFormat {

// The parts are views into `text`. Empty ones are dropped, so "a,,b" gives two.
Words Split(std::string_view text, char separator) {
  Words parts = Strings::Split(text, separator);
  for (std::string_view& part : parts) part = Strings::Trim(part);
  std::erase(parts, "");
  return parts;
}

std::optional<float> TryNumber(std::string_view word) {
  // Skips one leading plus sign.
  const std::optional<double> number = Strings::ParseNumber(word.substr(word.starts_with('+')));
  if (!number || !std::isfinite(*number)) return {};
  return static_cast<float>(*number);
}

float Number(std::string_view word) {
  if (const auto number = TryNumber(word)) return *number;
  throw BadContent(fmt::format("'{}' is not a number", word));
}

float Moment(std::string_view word, float length) {
  constexpr float ROUNDING = 1e-4f;
  if (word == "end") return 1;
  const bool isPercent = word.ends_with('%');
  const float number = Number(word.substr(0, word.size() - isPercent));
  // "50%" is 0.5, and so is "1" in 2 seconds. Zero is taken apart so that a pose, whose length is
  // 0, can have a key at 0 without dividing 0 by 0.
  const float moment = number == 0 ? 0 : number / (isPercent ? 100 : length);
  // A time may pass the end by a rounding error, and is then cut to 1.
  if (moment < 0 || moment > 1 + ROUNDING) {
    throw BadContent(fmt::format("the time {} lies outside the animation's {} seconds", word, length));
  }
  return std::min(moment, 1.f);
}

// Empty for a name without a side, and for a lone "L" or "R".
std::string TwinName(std::string_view name) {
  if (name.size() < 2 || (name.back() != 'L' && name.back() != 'R')) return {};
  std::string twin(name);
  twin.back() = name.back() == 'L' ? 'R' : 'L';
  return twin;
}

}  // namespace SkeletonFormat
