#include "playtest/Play.h"
#include "playtest/PlayFailure.h"
#include "playtest/commands/Commands.h"
#include "playtest/soak/Checkup.h"
#include "playtest/soak/Keepsakes.h"
#include "playtest/soak/Monkey.h"
#include "playtest/soak/PowerCut.h"

namespace Playtest {
namespace {

Action Monkey(Words& words) {
  const double seconds = words.NextSeconds();
  const std::string where = words.RestOrNothing();
  if (!where.empty() && where != "here") throw PlayFailure("\"here\" or nothing after the seconds", where);
  return [seconds, stays = !where.empty()](Play& play) { MonkeyAround(play, seconds, stays); };
}

Action ProgressKept(Words& words) {
  return [folder = std::filesystem::path(words.Rest("a data folder"))](Play& play) { NoteProgressKept(play, folder); };
}

}  // namespace

std::vector<Command> SoakCommands() {
  return {
      {"monkey", "SECONDS [here]", Monkey},
      {"settle", "", [](Words&) { return Action(SettleInRoom); }},
      {"lift-everyone", "", [](Words&) { return Action(LiftEveryone); }},
      {"power-cut", "", [](Words&) { return Action(CutPower); }},
      {"nothing-lost", "", [](Words&) { return Action(CheckNothingLost); }},
      {"progress-kept", "FOLDER", ProgressKept},
  };
}

}  // namespace Playtest
