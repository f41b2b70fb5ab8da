/*
 * Turns tagged text into a flat list of characters, each with the style in force where it stood.
 * The Parser walks from the front and tries a '<' with a '>' close behind it as a tag. When
 * ApplyTag refuses, the '<' is taken as an ordinary character and reading goes on right after it.
 * Colours nest on a stack, while bold and the fixed advance are switches that one closing tag
 * ends.
 */
#include "engine/text/RichText.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
// Counts both brackets. It also keeps a lone '<' from searching the rest of a long text.
constexpr size_t LONGEST_TAG = 32;

constexpr std::pair<std::string_view, uint32_t> NAMED_COLORS[] = {
    {"black", 0x000000}, {"blue", 0x0000FF},    {"cyan", 0x00FFFF},   {"green", 0x00FF00},
    {"grey", 0x808080},  {"magenta", 0xFF00FF}, {"orange", 0xFF8000}, {"purple", 0xA020F0},
    {"red", 0xFF0000},   {"white", 0xFFFFFF},   {"yellow", 0xFFEB04},
};

// Leaves the text untouched when it returns false, so that the next prefix can be tried on it.
bool SkipPrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The number must use up the whole text: "12x" and an empty text both fail.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : NAMED_COLORS) {
    if (text == name) return Color::FromHex(rgb);
  }
  return Color::Parse(text);
}

// The text must not be empty. The leading ones of the first byte give the length: E2 82 AC has
// three, so the code starts as 2, becomes 0x82 and ends as 0x20AC.
char32_t TakeCharacter(std::string_view& text) {
  const auto first = uint8_t(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(first);
  if (length == 0) return first;
  if (length == 1 || length > 4) return REPLACEMENT_CHARACTER;
  char32_t code = first & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit is left in the text to start the next character: C3 41 gives
    // U+FFFD and then 'A'.
    if (text.empty() || std::countl_one(uint8_t(text.front())) != 1) return REPLACEMENT_CHARACTER;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

class Parser {
 public:
  std::vector<StyledCharacter> Parse(std::string_view text) {
    while (!text.empty()) {
      const size_t end = text.front() == '<' ? text.substr(0, LONGEST_TAG).find('>') : std::string_view::npos;
      if (end != std::string_view::npos && ApplyTag(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
      } else {
        Add().code = TakeCharacter(text);
      }
    }
    return std::move(characters);
  }

 private:
  StyledCharacter& Add() {
    // Taken from the stack at each character, so popping a colour brings back the one around it.
    style.color = colors.empty() ? std::nullopt : std::optional(colors.back());
    return characters.emplace_back(style);
  }

  bool ApplyTag(std::string_view tag) {
    if (tag == "b" || tag == "/b") {
      style.bold = tag == "b";
    } else if (tag == "/mspace") {
      style.fixedAdvance = 0;
    } else if (tag == "/color") {
      // A closing tag with no colour open changes nothing, but is still swallowed.
      if (!colors.empty()) colors.pop_back();
    } else if (SkipPrefix(tag, "color=")) {
      const auto color = ParseColor(tag);
      if (!color) return false;
      colors.push_back(*color);
    } else if (SkipPrefix(tag, "mspace=") && tag.ends_with("em")) {
      const auto ems = ParseNumber<float>(tag.substr(0, tag.size() - 2));
      if (!ems) return false;
      style.fixedAdvance = *ems;
    } else if (SkipPrefix(tag, "sprite=")) {
      // Reading into a uint8_t limits the index to 0 to 255; 256 or -1 fails, and the tag then
      // shows as text.
      const auto index = ParseNumber<uint8_t>(tag);
      if (!index) return false;
      // The index is set on the new entry only, so the characters after it stay characters.
      Add().sprite = *index;
    } else {
      return false;
    }
    return true;
  }

  std::vector<StyledCharacter> characters;
  std::vector<Color> colors;
  StyledCharacter style;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) { return Parser().Parse(text); }
