/*
 * Prints a failed step's place and reason to the error stream.
 */
#include "playtest/Step.h"

#include <fmt/format.h>

namespace Playtest {

void ReportFailure(std::span<const Step> steps, size_t index, std::string_view reason) {
  // Keeps earlier output ahead of the failure when both streams share a terminal.
  std::fflush(stdout);
  const std::string place = index < steps.size() ? steps[index].line.Describe() : "closing the game at the play's end";
  fmt::print(stderr, "FAILED {}\n{}\n", place, reason);
}

}  // namespace Playtest
