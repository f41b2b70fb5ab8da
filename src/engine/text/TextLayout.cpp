/*
 * Fills each line with as many items as fit, falling back to the last blank when the next one does
 * not. Items stay in place, and lines are index ranges into them.
 */
#include "engine/text/TextLayout.h"

namespace {

// Lets a box that was sized to the text hold it despite rounding.
constexpr float TOLERANCE = 1e-3f;

}  // namespace

void TextLayout::BreakLines(float maxWidth) {
  lines.clear();
  splitsWord = false;
  // `begin` may equal the size, so that a line feed at the very end still gives an empty last
  // line.
  for (size_t begin = 0; begin <= items.size() && !items.empty();) {
    Line line{begin, begin, 0};
    std::optional<Line> upToBlank;
    bool full = false;
    for (; line.end < items.size() && items[line.end].character.code != '\n'; ++line.end) {
      const Item& item = items[line.end];
      // Saved before the blank is added, so its advance is in no line's width when the line breaks
      // there.
      if (item.character.code == ' ') upToBlank = line;
      // The first item is taken however wide it is, or a narrow box would never get past it.
      full = line.end > begin && line.width + item.advance > maxWidth + TOLERANCE;
      if (full) break;
      line.width += item.advance;
    }
    const bool insideWord = full && !upToBlank;
    lines.push_back(full && upToBlank ? *upToBlank : line);
    splitsWord |= insideWord;
    // Skips the blank or line feed at the break; inside a word there is nothing to skip.
    begin = lines.back().end + (insideWord ? 0 : 1);
  }
}

float TextLayout::Width() const {
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  return widest;
}
