#pragma once

#include <span>

#include "engine/base/maths/Math.h"
#include "engine/text/RichText.h"

// Characters broken into lines. Lengths are in ems.
struct TextLayout {
  struct Item {
    StyledCharacter character;
    float width = 0;    // of its glyph or picture
    float advance = 0;  // the room that it takes, in which it is centred
  };
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
  };

  // Breaks at line feeds, and where a line would pass `maxWidth`: at its last blank, or else inside the word.
  void BreakLines(float maxWidth);
  float Width() const;
  std::span<const Item> ItemsOf(const Line& line) const { return {items.data() + line.begin, items.data() + line.end}; }

  std::vector<Item> items;
  std::vector<Line> lines;
  bool splitsWord = false;
};
