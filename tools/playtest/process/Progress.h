#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/platform/clock/DateTime.h"
#include "engine/platform/window/WindowSize.h"

namespace Playtest {

// How far a play has come: all that outlives one run of the game. It lies in memory that the processes share.
struct Progress {
  // How the last process ended. It is set to Died before each, for one that gets no chance to say.
  enum class Outcome { Died, AwaitsPowerCut, GoesOn, Held, Failed };

  Outcome outcome = Outcome::Died;
  // The step under way.
  size_t step = 0;
  DateTime clock{{2024, 6, 1, 12, 0, 0}, DateTimeKind::Utc};
  // Unlike the clock, this never jumps.
  int frames = 0;
  WindowSize size;
  int finger = 0;
  int launches = 0;
  // What the last `launch` named; empty for the game's own first scene.
  std::array<char, 256> firstScene{};
  // Set while a `monkey` line is not done, which then goes on in the next process.
  std::optional<int> monkeyFramesLeft;
  WindowSize sizeBeforeMonkey;
  // Set by `snapshot-service`: from the next launch on the game finds the testers' snapshot service.
  bool snapshotService = false;
  // Set by `device-memory`: from the next launch on, the memory that the game takes the device to have. 0 leaves the
  // settings' own.
  int memoryMb = 0;
};

}  // namespace Playtest
