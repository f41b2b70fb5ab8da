/*
 * Turns the lines of a play into steps that can be run. Compile gathers the command groups into
 * one table, and Parse looks up a line's first word there and lets that command read the rest.
 * `when` is handled apart, because it holds another command, which goes through Parse again.
 */
#include "playtest/commands/Commands.h"

#include <algorithm>

#include "playtest/PlayFailure.h"
#include "playtest/commands/Condition.h"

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

// Declared ahead because When and Parse call each other.
Action Parse(std::string_view line, const std::vector<Command>& commands);

// when C then COMMAND: the command, only if C holds at that moment; for what a child does when something shows up,
// such as a box of coins in the way.
Action When(Words& words, const std::vector<Command>& commands) {
  constexpr std::string_view THEN = " then ";
  const std::string rest = words.Rest("a condition, then a command");
  const size_t split = rest.find(THEN);
  // The first " then " splits the line, so `when A then when B then C` tests A and leaves `when B
  // then C` as a nested command.
  if (split == std::string::npos) throw PlayFailure("C then COMMAND", rest);
  Condition condition = ParseCondition(rest.substr(0, split));
  Action action = Parse(rest.substr(split + THEN.size()), commands);
  return [condition = std::move(condition), action = std::move(action)](Play& play) {
    // A condition that does not hold skips the command, and the step still succeeds.
    if (condition(play).holds) action(play);
  };
}

Action Parse(std::string_view line, const std::vector<Command>& commands) {
  Words words(line);
  const std::string name = words.Next("a command");
  if (name == "when") return When(words, commands);
  // The first match wins, so a name used by two groups would go to the group listed earlier in
  // AllCommands.
  const auto command = std::ranges::find(commands, name, &Command::name);
  if (command == commands.end()) throw PlayFailure("a command that --help lists", name);
  Action action = command->parse(words);
  // Words that the command left unread make the line malformed.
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
      // Adds the line's place, which Parse does not know. The first bad line ends the compiling,
      // and no steps are returned.
      throw std::runtime_error(fmt::format("{}\n{}", line.Describe(), failure.what()));
    }
  }
  return steps;
}

std::string DescribeCommands() {
  std::string text;
  for (const Command& command : AllCommands()) text += fmt::format("  {} {}\n", command.name, command.arguments);
  // `when` is built into Parse rather than listed in the table, so its help is added by hand.
  return text + "  when C then COMMAND\n  include FILE\n";
}

}  // namespace Playtest
