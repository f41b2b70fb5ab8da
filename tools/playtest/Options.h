#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "engine/platform/window/WindowSize.h"

namespace Playtest {

struct Options {
  static constexpr std::string_view USAGE =
      "usage: playtest [--seed N] [--size 1280x720] [--data DIR] [--out DIR] [--cold MIB] [--rest MS] [--undrawn] "
      "FILE.play|-";

  std::uint32_t seed = 1;
  WindowSize size;
  // Empty for a fresh temporary one.
  std::filesystem::path dataFolder;
  // Empty for build/plays/NAME.
  std::filesystem::path outFolder;
  // Written over between frames, so that each frame finds the caches cold, as a drawing driver leaves them.
  std::uint32_t coldMiB = 0;
  // Waited between frames, as a frame waits for the screen; meanwhile the machine's other work takes the caches.
  std::uint32_t restMs = 0;
  // Whether the frames that `measure` and `stats` count go undrawn, to weigh the game's own work alone.
  bool undrawn = false;
  std::filesystem::path script;
  bool help = false;

  // Throws std::invalid_argument with one line.
  static Options Parse(std::span<char* const> list);
};

}  // namespace Playtest
