/*
 * Draws text and keeps its rectangle fitted to it.
 */
#include "engine/ui/Text.h"

REGISTER(Text)

void Text::OnLoaded() {
  LoadFont();
  Graphic::OnLoaded();
  UpdateSize();
}

void Text::Draw(DrawList& list, Color tint) {
  DrawText(list, Object().WorldMatrix(), Rectangle().LocalRect(), color, tint);
}

void Text::UpdateSize() {
  // Width goes first, as the height is measured at the width this leaves.
  if (FitsAxis(fit, 0)) Rectangle().SetWidth(PreferredWidth());
  if (FitsAxis(fit, 1)) Rectangle().SetHeight(PreferredHeight());
}
