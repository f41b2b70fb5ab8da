/*
 * Turns the command line into options and acts on them: it prints the help or the version, or else
 * plays the game in a window until that returns. Parsing and playing both happen under one handler
 * in main, so a mistyped option and a failed start end alike, with one message and a failure code.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <random>
#include <span>

#include "engine/app/Arguments.h"
#include "engine/app/WindowLoop.h"
#include "engine/base/Log.h"
#include "engine/base/maths/Random.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/AppLinks.h"

namespace {

constexpr const char* HELP = R"(usage: derivozo [OPTION...]

A house of small fluffy creatures to hatch, feed, dress and play with.
Play by touch or with the mouse; Escape goes back.

  --fullscreen   fill the screen
  --size WxH     the window's size (1280x720)
  --data DIR     where progress is kept ($XDG_DATA_HOME/derivozo)
  --link URL     open as if from this link (derivozo://deeplink/Game)
  --verbose      print the whole log, not only warnings and errors
  --version      print the version
  --help         print this
)";

struct Options {
  ApplicationSettings application;
  WindowSettings window{.title = std::string(AppInfo::TITLE)};
  std::string link;
  bool verbose = false;
  bool version = false;
  bool help = false;
};

// Options are read from left to right, so when one with a value is repeated, the last value holds.
// A word that no branch takes ends in Refuse.
Options ParseOptions(std::span<char* const> list) {
  Options options;
  for (Arguments arguments(list); !arguments.AtEnd();) {
    if (arguments.Take("--fullscreen")) {
      options.window.fullscreen = true;
    } else if (arguments.Take("--size")) {
      options.window.size = arguments.SizeValue();
    } else if (arguments.Take("--data")) {
      options.application.dataFolder = arguments.Value();
    } else if (arguments.Take("--link")) {
      options.link = arguments.Value();
    } else if (arguments.Take("--verbose")) {
      options.verbose = true;
    } else if (arguments.Take("--version")) {
      options.version = true;
    } else if (arguments.Take("--help")) {
      options.help = true;
    } else {
      arguments.Refuse();
    }
  }
  return options;
}

// Help wins over version, and both return before anything is set up. The log level, the random
// seed and the link are set before PlayInWindow, because that call does not return until the game
// is over.
void Run(const Options& options) {
  if (options.help) return fmt::print("{}", HELP);
  if (options.version) return fmt::print("{} {}\n", AppInfo::TITLE, AppInfo::VERSION);

  if (options.verbose) Log::SetPrintedLevel(LogLevel::Debug);
  Random::Seed(std::random_device()());
  AppLinks::SetLaunchLink(options.link);
  PlayInWindow(options.application, options.window);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // The range starts at argv + 1 to leave out the program's own name.
    Run(ParseOptions({argv + 1, argv + argc}));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "derivozo: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
