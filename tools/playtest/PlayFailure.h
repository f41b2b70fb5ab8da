#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Playtest {

// Why a line of a play did not hold.
class PlayFailure : public std::runtime_error {
 public:
  PlayFailure(std::string_view expected, std::string_view found)
      : std::runtime_error(fmt::format("  expected: {}\n  found:    {}", expected, found)) {}
};

}  // namespace Playtest
