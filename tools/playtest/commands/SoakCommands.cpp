/*
 * Turns the words of the soak commands into actions that run later against a Play. Each factory
 * reads its words up front, so a malformed argument throws while the command is parsed, before its
 * action runs. The work itself is done by the soak functions that the actions call.
 */
#include "playtest/Play.h"
#include "playtest/PlayFailure.h"
#include "playtest/commands/Commands.h"
#include "playtest/script/Target.h"
#include "playtest/soak/Checkup.h"
#include "playtest/soak/Keepsakes.h"
#include "playtest/soak/Monkey.h"
#include "playtest/soak/PowerCut.h"

namespace Playtest {
namespace {

// Whether "here" follows.
bool Stays(Words& words, std::string_view after) {
  const std::string where = words.RestOrNothing();
  // Any other word throws rather than being ignored: "monkey 60 her" fails, while "monkey 60"
  // gives false.
  if (!where.empty() && where != "here") throw PlayFailure(fmt::format("\"here\" or nothing after {}", after), where);
  return !where.empty();
}

Action Monkey(Words& words) {
  const double seconds = words.NextSeconds();
  return [seconds, stays = Stays(words, "the seconds")](Play& play) { MonkeyAround(play, seconds, stays); };
}

Action PowerCut(Words& words) {
  // Peeks through a copy, so that "here" or an unknown word is still unread in words when Stays
  // checks it below.
  if (Words ahead = words; !ahead.AtEnd()) {
    const std::string word = ahead.Next("here, load, mid-load, upload or start");
    if (word == "load" || word == "mid-load") {
      // Takes the peeked word off the real words, so that the target's name starts after it:
      // "mid-load T" leaves "T", with mid true.
      words.Next(word);
      return [target = Target::Parse(words.RestAsName("a load button")), mid = word == "mid-load"](Play& play) {
        CutPowerInLoad(play, target, mid);
      };
    }
    if (word == "upload") {
      words.Next(word);
      return
          [target = Target::Parse(words.RestAsName("a send button"))](Play& play) { CutPowerInUpload(play, target); };
    }
    if (word == "start") {
      words.Next("start");
      return Action([](Play& play) { CutPowerAtStart(play); });
    }
  }
  return [stays = Stays(words, "power-cut")](Play& play) { CutPower(play, stays); };
}

Action Bring(Words& words) {
  return [target = Target::Parse(words.RestAsName("a toy"))](Play& play) { BringTo(play, target); };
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
      {"bring", "T", Bring},
      {"power-cut", "[here | load T | mid-load T | upload T | start]", PowerCut},
      {"nothing-lost", "", [](Words&) { return Action(CheckNothingLost); }},
      {"progress-kept", "FOLDER", ProgressKept},
  };
}

}  // namespace Playtest
