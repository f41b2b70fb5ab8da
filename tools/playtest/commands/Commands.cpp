#include "playtest/commands/Commands.h"

#include <algorithm>

#include "playtest/PlayFailure.h"

namespace Playtest {
namespace {

std::vector<Command> AllCommands() {
  std::vector<Command> all;
  for (const auto& group :
       {StageCommands(), HandCommands(), CheckCommands(), LookCommands(), SoakCommands(), JumperCommands(),
        ServingCommands(), FlyingCommands(), MergeCommands(), BasketballCommands(), SwipeCommands()}) {
    all.insert(all.end(), group.begin(), group.end());
  }
  return all;
}

Action Parse(std::string_view line, const std::vector<Command>& commands) {
  Words words(line);
  const std::string name = words.Next("a command");
  const auto command = std::ranges::find(commands, name, &Command::name);
  if (command == commands.end()) throw PlayFailure("a command that --help lists", name);
  Action action = command->parse(words);
  words.ExpectEnd();
  return action;
}

}  // namespace

std::vector<Step> Compile(const std::vector<ScriptLine>& lines) {
  const std::vector<Command> commands = AllCommands();
  std::vector<Step> steps;
  for (const ScriptLine& line : lines) {
    try {
      steps.push_back({line, Parse(line.text, commands)});
    } catch (const PlayFailure& failure) {
      throw std::runtime_error(fmt::format("{}\n{}", line.Describe(), failure.what()));
    }
  }
  return steps;
}

std::string DescribeCommands() {
  std::string text;
  for (const Command& command : AllCommands()) text += fmt::format("  {} {}\n", command.name, command.arguments);
  return text + "  include FILE\n";
}

}  // namespace Playtest
