/*
 * Reads the play tool's command line into an Options, starting from the defaults of its fields.
 * Each option overwrites its field, so the last one given counts, and numbers go through
 * ParseWhole.
 */
#include "playtest/Options.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "engine/app/Arguments.h"

namespace Playtest {
namespace {

// The number must fill the whole text and fit 32 bits. "12ms" stops at the m and is refused, and
// so are "-1", "" and "4294967296"; "0" passes.
std::uint32_t ParseWhole(std::string_view option, std::string_view text) {
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) {
    throw std::invalid_argument(fmt::format("{} takes a whole number, not '{}'", option, text));
  }
  return value;
}

}  // namespace

Options Options::Parse(std::span<char* const> list) {
  Options options;
  for (Arguments arguments(list); !arguments.AtEnd();) {
    if (arguments.Take("--help")) {
      options.help = true;
    } else if (arguments.Take("--seed")) {
      options.seed = ParseWhole("--seed", arguments.Value());
    } else if (arguments.Take("--size")) {
      options.size = arguments.SizeValue();
    } else if (arguments.Take("--data")) {
      options.dataFolder = arguments.Value();
    } else if (arguments.Take("--out")) {
      options.outFolder = arguments.Value();
    } else if (arguments.Take("--cold")) {
      options.coldMiB = ParseWhole("--cold", arguments.Value());
    } else if (arguments.Take("--rest")) {
      options.restMs = ParseWhole("--rest", arguments.Value());
    } else if (arguments.Take("--undrawn")) {
      options.undrawn = true;
    } else if (options.script.empty()) {
      // The first word that is no option names the script; a second one is refused.
      options.script = arguments.Operand();
    } else {
      arguments.Refuse();
    }
  }
  // Only --help may come without a script.
  if (options.script.empty() && !options.help) throw std::invalid_argument(std::string(USAGE));
  return options;
}

}  // namespace Playtest
