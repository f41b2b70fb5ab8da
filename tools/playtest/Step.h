#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "playtest/script/Script.h"

namespace Playtest {

class Play;

// Throws a PlayFailure if its line does not hold.
using Action = std::function<void(Play&)>;

// A line of a play, understood and ready to be carried out.
struct Step {
  ScriptLine line;
  Action action;
};

// Prints why a step failed. An `index` past the last step stands for the game's closing at the play's end.
void ReportFailure(std::span<const Step> steps, size_t index, std::string_view reason);

}  // namespace Playtest
