#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/base/Strings.h"
#include "engine/platform/AppLinks.h"
#include "game/core/scenes/Scenes.h"
#include "game/rooms/core/RoomAreaData.h"
#include "game/rooms/core/RoomBase.h"
#include "playtest/Play.h"
#include "playtest/commands/Commands.h"
#include "playtest/game/Stores.h"

namespace Playtest {
namespace {

// Enough for the game to notice and lay itself out again.
constexpr int SETTLE_FRAMES = 2;

template <Store STORE>
Action Put(Words& words) {
  const std::string key = words.Next("a key");
  return [key, value = words.RestOrNothing()](Play& play) { WriteStore(play, STORE, key, value); };
}

// Cuts one of the player's files down to its first few bytes, or removes it.
template <bool REMOVE>
Action Damage(Words& words) {
  constexpr uintmax_t STUMP_SIZE = 20;
  return [name = words.Rest("a file's name")](Play& play) {
    const std::filesystem::path file = play.options.dataFolder / name;
    if (play.IsRunning()) throw PlayFailure("a game that is not running", "a running one");
    if (REMOVE) {
      std::filesystem::remove(file);
    } else if (std::filesystem::exists(file)) {
      std::filesystem::resize_file(file, STUMP_SIZE);
    } else {
      throw PlayFailure(name, "no such file");
    }
  };
}

Action Copy(Words& words) {
  const std::filesystem::path source = words.Next("a file");
  return [source, name = words.Rest("its name among the player's files")](Play& play) {
    if (play.IsRunning()) throw PlayFailure("a game that is not running", "a running one");
    if (!std::filesystem::exists(source)) throw PlayFailure(source.string(), "no such file");
    std::filesystem::create_directories(play.options.dataFolder);
    std::filesystem::copy_file(source, play.options.dataFolder / name,
                               std::filesystem::copy_options::overwrite_existing);
  };
}

Action Clock(Words& words) {
  constexpr std::string_view WHAT = "a time such as 2022-12-05T10:00:00, or seconds such as +3600";
  const std::string text = words.Rest(WHAT);
  if (text.starts_with('+') || text.starts_with('-')) {
    const auto seconds = Strings::ParseNumber(text.substr(text.starts_with('+') ? 1 : 0));
    if (!seconds) throw PlayFailure(WHAT, text);
    return [seconds](Play& play) { play.SetClock(play.progress.clock.AddSeconds(*seconds)); };
  }
  const auto time = DateTime::Parse(text.ends_with('Z') ? text.substr(0, text.size() - 1) : text);
  if (!time || time->Kind() != DateTimeKind::Unspecified) throw PlayFailure(WHAT, text);
  return [utc = DateTime(time->Parts(), DateTimeKind::Utc)](Play& play) { play.SetClock(utc); };
}

// From the next launch on, the game finds the testers' snapshot service, played in its own process.
void StandInForSnapshotService(Play& play) {
  if (play.IsRunning()) throw PlayFailure("a game that is not running", "a running one");
  play.progress.snapshotService = true;
}

// From the next launch on, the game takes the device to have so much memory, as the setting memoryMb makes it: a small
// one makes it a weak device.
Action DeviceMemory(Words& words) {
  constexpr std::string_view WHAT = "megabytes, such as 1024";
  const std::string text = words.Next(WHAT);
  const auto megabytes = Strings::ParseNumber(text);
  if (!megabytes || *megabytes < 1 || *megabytes > 1e6 || *megabytes != std::floor(*megabytes))
    throw PlayFailure(WHAT, text);
  return [megabytes = static_cast<int>(*megabytes)](Play& play) {
    if (play.IsRunning()) throw PlayFailure("a game that is not running", "a running one");
    play.progress.memoryMb = megabytes;
  };
}

Action Launch(Words& words) {
  return [scene = words.RestOrNothing()](Play& play) { play.Launch(scene); };
}

// As `derivozo --link URL` starts.
Action LaunchLink(Words& words) {
  return [link = words.Next("a link such as derivozo://deeplink/Game"), scene = words.RestOrNothing()](Play& play) {
    AppLinks::SetLaunchLink(link);
    try {
      play.Launch(scene);
    } catch (...) {
      AppLinks::SetLaunchLink("");
      throw;
    }
    AppLinks::SetLaunchLink("");
  };
}

// A link that the running game is handed, as another app would.
Action Link(Words& words) {
  return [link = words.Rest("a link such as derivozo://deeplink/Game")](Play& play) {
    play.RunningGame();
    AppLinks::Instance().Open(link);
    play.Frames(1);
  };
}

Action Resize(Words& words) {
  constexpr std::string_view WHAT = "a size such as 1024x768";
  const std::string text = words.Next(WHAT);
  const auto size = WindowSize::Parse(text);
  if (!size) throw PlayFailure(WHAT, text);
  return [size](Play& play) {
    play.Resize(*size);
    if (play.IsRunning()) play.Frames(SETTLE_FRAMES);
  };
}

template <bool FOCUSED>
Action Focus(Words&) {
  return [](Play& play) {
    play.RunningGame().SetFocus(FOCUSED);
    play.Frames(SETTLE_FRAMES);
  };
}

Action Minimize(Words& words) {
  return [seconds = words.NextSeconds()](Play& play) {
    play.RunningGame().SetPaused(true);
    play.SetClock(play.progress.clock.AddSeconds(seconds));
    play.RunningGame().SetPaused(false);
    play.Frames(SETTLE_FRAMES);
  };
}

// For a place whose scene is not finished, which the map keeps back: the map of the open room offers it from its next
// opening on, for as long as a scene holds that place.
Action ShowOnMap(Words& words) {
  return [name = words.Next("a place of rooms/areas, such as catroom")](Play& play) {
    play.RunningGame();
    const Asset<RoomAreaData> place = Resources::Load<RoomAreaData>("rooms/areas#" + name);
    if (!place) throw PlayFailure("a place of rooms/areas", name);
    place->SetShownOnMap(true);
  };
}

// For a scene that nothing offers yet: the open room leaves for it as a toy or the games list would.
Action OpenScene(Words& words) {
  constexpr std::string_view WHAT = "a scene of Scenes.h, such as Masks";
  const std::string name = words.Next(WHAT);
  const std::optional<Scenes> scene = ParseEnum<Scenes>(name);
  if (!scene) throw PlayFailure(WHAT, name);
  return [scene](Play& play) {
    play.RunningGame();
    const Ref<RoomBase> room = RoomBase::Current();
    if (!room) throw PlayFailure("an open room", "none");
    room->ToScene(*scene);
  };
}

}  // namespace

std::vector<Command> StageCommands() {
  return {
      {"save", "KEY VALUE", Put<Store::SavedData>},
      {"pref", "KEY VALUE", Put<Store::Preferences>},
      {"copy", "FILE NAME", Copy},
      {"damage", "FILE", Damage<false>},
      {"delete", "FILE", Damage<true>},
      {"clock", "2022-12-05T10:00:00 | +SECONDS", Clock},
      {"snapshot-service", "", [](Words&) { return Action(StandInForSnapshotService); }},
      {"device-memory", "MB", DeviceMemory},
      {"launch", "[SCENE]", Launch},
      {"launch-link", "URL [SCENE]", LaunchLink},
      {"link", "URL", Link},
      {"quit", "", [](Words&) { return Action(&Play::Quit); }},
      {"kill", "", [](Words&) { return Action(&Play::Kill); }},
      {"resize", "WxH", Resize},
      {"blur", "", Focus<false>},
      {"focus", "", Focus<true>},
      {"minimize", "SECONDS", Minimize},
      {"show-on-map", "PLACE", ShowOnMap},
      {"open-scene", "SCENE", OpenScene},
  };
}

}  // namespace Playtest
