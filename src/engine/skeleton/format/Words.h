#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/documents/Node.h"

// The small pieces that the lines of a skeleton file are made of. What cannot be understood throws BadContent.
namespace SkeletonFormat {

using Words = std::vector<std::string_view>;

// The parts between separators, trimmed, without the empty ones.
Words Split(std::string_view text, char separator);

std::optional<float> TryNumber(std::string_view word);
float Number(std::string_view word);

// Seconds, "40%" or "end", as a fraction of `length`.
float Moment(std::string_view word, float length);

// The name of the other one of a pair: "earL" for "earR" and the reverse. Empty for a name that is no side.
std::string TwinName(std::string_view name);

}  // namespace SkeletonFormat
