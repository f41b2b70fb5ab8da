#include "playtest/Play.h"
#include "playtest/commands/Commands.h"
#include "playtest/soak/Checkup.h"
#include "playtest/soak/Monkey.h"
#include "playtest/soak/PowerCut.h"

namespace Playtest {
namespace {

Action Monkey(Words& words) {
  return [seconds = words.NextSeconds()](Play& play) { MonkeyAround(play, seconds); };
}

}  // namespace

std::vector<Command> SoakCommands() {
  return {
      {"monkey", "SECONDS", Monkey},
      {"settle", "", [](Words&) { return Action(SettleInRoom); }},
      {"lift-everyone", "", [](Words&) { return Action(LiftEveryone); }},
      {"power-cut", "", [](Words&) { return Action(CutPower); }},
      {"nothing-lost", "", [](Words&) { return Action(CheckNothingLost); }},
  };
}

}  // namespace Playtest
