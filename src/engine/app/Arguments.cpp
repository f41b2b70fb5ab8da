/*
 * Consumes a command line from the front. An option that does not match stays there for the next
 * Take to try or for Refuse to name. `lastOption` lets the error for a bad value name its option,
 * so a value is fetched right after its Take.
 */
#include "engine/app/Arguments.h"

#include <fmt/format.h>

#include <stdexcept>

bool Arguments::Take(std::string_view option) {
  if (AtEnd() || rest.front() != option) return false;
  lastOption = Pop();
  return true;
}

std::string_view Arguments::Value() {
  const std::string_view value = AtEnd() ? "" : Pop();
  // An empty argument counts as missing. A single dash is allowed, so `-5` is a value while
  // `--size` is not.
  if (value.empty() || value.starts_with("--")) {
    throw std::invalid_argument(fmt::format("{} needs a value; see --help", lastOption));
  }
  return value;
}

WindowSize Arguments::SizeValue() {
  const std::string_view text = Value();
  if (const auto size = WindowSize::Parse(text)) return *size;
  throw std::invalid_argument(fmt::format("{} takes WIDTHxHEIGHT, each from {} to {}, not '{}'", lastOption,
                                          WindowSize::SMALLEST_SIDE, WindowSize::LARGEST_SIDE, text));
}

std::string_view Arguments::Operand() {
  // Needs AtEnd() to be false. A lone `-` passes as an operand.
  const std::string_view next = rest.front();
  if (next.starts_with('-') && next != "-") Refuse();
  return Pop();
}

void Arguments::Refuse() const {
  throw std::invalid_argument(fmt::format("unknown option '{}'; see --help", rest.front()));
}

std::string_view Arguments::Pop() {
  const std::string_view first = rest.front();
  rest = rest.subspan(1);
  return first;
}
