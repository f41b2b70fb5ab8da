/*
 * Parses declarations and resolves variables and hue names by text. Nothing is resolved when a
 * variable is set, only on lookup, so a value may mention variables that are defined later. Both
 * lookup loops are bounded, which ends definitions that go round in circles.
 */
#include "bake/art/Variables.h"

#include <fmt/format.h>

#include <sstream>

namespace Art {

namespace {

// Only variables that are defined by one another need more steps than this.
constexpr int MAX_STEPS = 200;

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string FirstWord(const std::string& name) { return name.substr(0, name.find('-')); }

}  // namespace

// The first colon ends the name, so a value may hold more of them, but not a semicolon. Blank
// items are skipped, which allows a trailing semicolon. Repeated names are all kept, in order.
Declarations ParseDeclarations(std::string_view text, const XmlElement& where) {
  Declarations declarations;
  std::istringstream stream{std::string(text)};
  for (std::string item; std::getline(stream, item, ';');) {
    if (Trimmed(item).empty()) continue;
    const size_t colon = item.find(':');
    if (colon == std::string::npos) where.Fail(fmt::format("'{}' is not 'name: value'", Trimmed(item)));
    declarations.emplace_back(Trimmed(item.substr(0, colon)), Trimmed(item.substr(colon + 1)));
  }
  return declarations;
}

std::string Variables::WithHue(const std::string& name) const {
  std::string word = FirstWord(name);
  const std::string rest = name.substr(word.size());
  // With fur set to rose and rose-base defined, "fur-dark" goes from "fur" to "rose" and comes
  // back as "rose-dark". A chain that reaches no hue leaves the name as it was.
  for (int step = 0; step < MAX_STEPS; ++step) {
    if (IsHue(word)) return word + rest;
    const auto found = values.find(word);
    if (found == values.end()) break;
    word = found->second;
  }
  return name;
}

std::string Variables::BindHue(const std::string& name) {
  const std::string named = WithHue(name);
  const std::string hue = FirstWord(named);
  if (!IsHue(hue)) return name;
  // Replaces any hue bound before. In the same example "fur-flat" sets hue to "rose" and returns
  // "hue-flat".
  Set("hue", hue);
  return "hue" + named.substr(hue.size());
}

std::string Variables::Substitute(std::string text, const XmlElement& where) const {
  constexpr std::string_view OPENING = "var(--";
  for (int step = 0; step < MAX_STEPS; ++step) {
    // Searches from the beginning each time, since the value just put in may hold a var() itself.
    const size_t start = text.find(OPENING);
    if (start == std::string::npos) return text;
    const size_t end = text.find(')', start);
    if (end == std::string::npos) where.Fail("var( is not closed");
    const std::string written = text.substr(start + OPENING.size(), end - start - OPENING.size());
    const std::string name = WithHue(written);
    // A bare hue means its base colour: var(--fur) becomes "rose" and takes the value of
    // rose-base.
    const auto found = values.find(IsHue(name) ? name + "-base" : name);
    if (found == values.end()) where.Fail(fmt::format("there is no variable --{}", written));
    text.replace(start, end + 1 - start, found->second);
  }
  where.Fail("a variable is defined by itself");
}

}  // namespace Art
