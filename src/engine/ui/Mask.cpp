/*
 * Refuses at load a mask that has no graphic to shape it.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/Graphic.h"

REGISTER(Mask)
REGISTER(RectMask)

void Mask::OnLoaded() {
  if (!GetComponent<Graphic>()) throw BadContent("a mask needs an image on its object");
}
