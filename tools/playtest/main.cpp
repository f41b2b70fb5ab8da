/*
 * Reads the options, then prints the help or runs the play, and tells by the exit status whether
 * it held.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <exception>

#include "playtest/Options.h"
#include "playtest/commands/Commands.h"
#include "playtest/process/Supervisor.h"

int main(int argc, char** argv) {
  using namespace Playtest;
  try {
    const Options options = Options::Parse({argv + 1, argv + argc});
    if (options.help) {
      fmt::print("{}\n\n{}\nSee docs/playtest.md.\n", Options::USAGE, DescribeCommands());
      return EXIT_SUCCESS;
    }
    return Supervise(options) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    // Whatever Parse or Supervise throws ends with the same status as a failed play.
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
