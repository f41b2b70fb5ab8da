#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/Step.h"
#include "playtest/script/Words.h"

namespace Playtest {

struct Command {
  std::string_view name;
  std::string_view arguments;
  // Reads the words after the name.
  Action (*parse)(Words&);
};

// Understands every line before any is carried out. Throws std::runtime_error at the first that is malformed.
std::vector<Step> Compile(const std::vector<ScriptLine>& lines);
std::string DescribeCommands();

// Setting the stage, and the game's process and window.
std::vector<Command> StageCommands();
// Fingers and keys.
std::vector<Command> HandCommands();
// Waiting and expecting.
std::vector<Command> CheckCommands();
// Pictures, the tree and figures.
std::vector<Command> LookCommands();
// Rough handling, and what must hold after it.
std::vector<Command> SoakCommands();
// Playing the jumper.
std::vector<Command> JumperCommands();
std::vector<Command> ServingCommands();
// Flying the parrot.
std::vector<Command> FlyingCommands();
// Playing the merge game.
std::vector<Command> MergeCommands();
// Shooting at the hoop.
std::vector<Command> BasketballCommands();
// Shooting the creature across the pool.
std::vector<Command> SwipeCommands();

}  // namespace Playtest
