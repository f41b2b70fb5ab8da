#include "playtest/Play.h"
#include "playtest/commands/Commands.h"
#include "playtest/soak/Checkup.h"
#include "playtest/soak/Keepsakes.h"
#include "playtest/soak/Monkey.h"
#include "playtest/soak/PowerCut.h"

namespace Playtest {
namespace {

Action Monkey(Words& words) {
  return [seconds = words.NextSeconds()](Play& play) { MonkeyAround(play, seconds); };
}

Action ProgressKept(Words& words) {
  return [folder = std::filesystem::path(words.Rest("a data folder"))](Play& play) { NoteProgressKept(play, folder); };
}

}  // namespace

std::vector<Command> SoakCommands() {
  return {
      {"monkey", "SECONDS", Monkey},
      {"settle", "", [](Words&) { return Action(SettleInRoom); }},
      {"lift-everyone", "", [](Words&) { return Action(LiftEveryone); }},
      {"power-cut", "", [](Words&) { return Action(CutPower); }},
      {"nothing-lost", "", [](Words&) { return Action(CheckNothingLost); }},
      {"progress-kept", "FOLDER", ProgressKept},
  };
}

}  // namespace Playtest
