/*
 * Registers the two types, finds a graphic's RectTransform at first use and keeps it, and rejects
 * content that gives one object two graphics.
 */
#include "engine/ui/Graphic.h"

REGISTER(Graphic)
REGISTER(TouchArea)

RectTransform& Graphic::Rectangle() const {
  if (!rectangle) rectangle = RectTransform::Of(Object());
  return *rectangle;
}

void Graphic::OnLoaded() {
  if (Object().GetComponents<Graphic>().size() > 1) throw BadContent("an object has one graphic: put this on a child");
  Rectangle();
}
