#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Playtest {

class Play;

struct Finding {
  bool holds = false;
  // How things stand, in words, whether or not the condition holds.
  std::string found;
};

using Condition = std::function<Finding(Play&)>;

// Throws a PlayFailure for a malformed one.
Condition ParseCondition(std::string_view text);

}  // namespace Playtest
