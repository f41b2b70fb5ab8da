#pragma once

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/routines/Owner.h"
#include "engine/platform/clock/DateTime.h"
#include "engine/platform/window/Window.h"

class Bitmap;

namespace Playtest {

class Journal;

constexpr int FRAME_RATE = 60;
// What a play types to open the testers' console: the game takes its digest in place of the settings' one.
inline constexpr const char* CONSOLE_CODE = "tester-console";

inline int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * FRAME_RATE)); }

struct GameSetup {
  std::uint32_t seed = 0;
  WindowSize size;
  DateTime clock;
  std::filesystem::path dataFolder;
  // With a name here, the scenes that only tests use can be had too.
  std::string firstScene;
  std::uint32_t coldMiB = 0;  // see Options
  std::uint32_t restMs = 0;   // see Options
  // With a folder here, the testers' snapshot service is played in the game's process and keeps its archives there.
  std::filesystem::path snapshotService;
  // Above 0, the megabytes that the game takes the device to have, in place of the settings' own.
  int memoryMb = 0;
};

struct FrameCost {
  double threadMs = 0;  // what the game's thread worked
  double updateMs = 0;  // the same without the graphics driver's share
  double totalMs = 0;   // by the wall clock, until the picture was finished
};

// One run of the real game, cut off from all that would make two runs differ: it has a fixed step, a set clock, no
// network (but a snapshot service played in it, when asked) and no sound card, and its background work is done by the
// end of each frame. Destroying it quits the game.
class Game : public Tracked {
 public:
  Game(const GameSetup& setup, Journal& journal);

  void Frame();
  bool WantsToQuit() const { return Engine::IsQuitRequested(); }

  void SetClock(DateTime utc);
  void Resize(WindowSize newSize);
  void SetFocus(bool focused) { application.SetFocus(focused); }
  // As minimising the window and bringing it back do.
  void SetPaused(bool paused);

  Bitmap Screenshot();
  void SetDrawsEveryFrame(bool value);
  FrameCost LastFrameCost() const { return lastFrameCost; }

 private:
  void SweepCaches();

  Log::Listener logListener;
  WindowSize size;
  // Opened only when something has to be drawn, which most plays never need.
  std::optional<Window> window;
  Application application;
  FrameCost lastFrameCost;
  std::vector<std::byte> sweep;
  std::chrono::milliseconds rest;
};

}  // namespace Playtest
