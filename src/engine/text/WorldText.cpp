/*
 * Draws a text block through its object's world matrix, in a box centred on the object's origin.
 */
#include "engine/text/WorldText.h"

REGISTER(WorldText)

void WorldText::OnLoaded() {
  // A box of no width would break the lines at every chance, and no size would fit it.
  if ((wrap || minSize > 0) && size.x <= 0) throw BadContent("text that wraps or shrinks needs a size");
  LoadFont();
}

void WorldText::Draw(DrawList& list) { DrawText(list, Object().WorldMatrix(), Box(), color, Color::WHITE); }

Bounds WorldText::WorldBounds() const {
  // Measuring only refreshes the cached lines.
  const Rect covered = const_cast<WorldText*>(this)->CoveredRect(Box());
  // One font size is added to each side length, as room for what reaches past the lines, such as
  // outlines.
  return TransformedBounds(Object().WorldMatrix(), Rect::Around(covered.Center(), covered.Size() + fontSize));
}
