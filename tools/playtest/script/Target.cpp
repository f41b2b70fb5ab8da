/*
 * Splits the text that names a target into its parts. Parse tries a point first; failing that, it
 * eats the text from the left with TakeUntil and Take, and refuses whatever does not fit.
 */
#include "playtest/script/Target.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "playtest/PlayFailure.h"
#include "playtest/script/Words.h"

namespace Playtest {
namespace {

std::optional<Vec2> ParsePoint(std::string_view text) {
  const size_t comma = text.find(',');
  // No point is not an error yet: the text is then read as a path.
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = Strings::ParseNumber(text.substr(0, comma));
  const auto y = Strings::ParseNumber(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return Vec2(*x, *y);
}

// Takes the front of `rest` up to the first of `stops`.
std::string TakeUntil(std::string_view& rest, std::string_view stops) {
  // If no stop is found, all that is left is taken.
  const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
  rest.remove_prefix(taken.size());
  return std::string(taken);
}

bool Take(std::string_view& rest, char sign) {
  if (!rest.starts_with(sign)) return false;
  rest.remove_prefix(1);
  return true;
}

}  // namespace

Target Target::Parse(const std::string& text) {
  Target target;
  target.text = text;
  target.point = ParsePoint(text);
  if (target.point) return target;

  const auto require = [&text](bool wellFormed) {
    if (!wellFormed)
      throw PlayFailure("a target such as 0.5,0.25, Shop/Close, @Class[field=VALUE] or @Class.field", text);
  };
  require(!text.empty());
  // Shop@Item[id=3].count gives the path end Shop, the class Item, the filter id with value 3, and
  // the field count.
  std::string_view rest = text;
  target.pathEnd = TakeUntil(rest, "@");
  if (!Take(rest, '@')) return target;

  target.className = TakeUntil(rest, "[. ");
  require(!target.className.empty());
  while (Take(rest, '[')) {
    Filter& filter = target.filters.emplace_back();
    filter.field = TakeUntil(rest, "=]");
    require(!filter.field.empty() && Take(rest, '='));
    // Runs to the bracket, so the value may be empty or hold another =, but never a ].
    filter.value = TakeUntil(rest, "]");
    require(Take(rest, ']'));
  }
  if (Take(rest, '.')) {
    target.field = TakeUntil(rest, " ");
    require(!target.field.empty());
  }
  // A space ends a class or field name but is never taken, so text after one fails here.
  require(rest.empty());
  return target;
}

}  // namespace Playtest
