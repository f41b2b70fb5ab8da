#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/maths/Color.h"

// One character or inline picture, with what the tags round it ask for.
struct StyledCharacter {
  char32_t code = 0;
  int sprite = -1;  // from 0: the index of an inline picture
  bool bold = false;
  float fixedAdvance = 0;  // in ems; 0 is the character's own
  std::optional<Color> color;
};

// Reads UTF-8 with the tags <b>, <color=#RRGGBB[AA] or a name>, <mspace=0.6em>, their closing forms, and <sprite=0>.
// Anything else between angle brackets is ordinary text, and bytes that are not UTF-8 become U+FFFD.
std::vector<StyledCharacter> ParseRichText(std::string_view text);
