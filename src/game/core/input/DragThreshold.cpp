/*
 * Scales a drag distance, given at a reference density, to the pixels of the actual screen.
 */
#include "game/core/input/DragThreshold.h"

#include "engine/render/Screen.h"
#include "engine/ui/pointer/PointerSystem.h"

REGISTER(DragThreshold)

void DragThreshold::OnLoaded() {
  if (referenceDPI <= 0) throw BadContent("referenceDPI must be above zero");
}

void DragThreshold::OnCreate() { UpdatePixelDrag(Screen::Dpi()); }

void DragThreshold::UpdatePixelDrag(float screenDpi) const {
  // With the defaults, a screen of 250 dpi gives 8 * 250 / 100 = 20 pixels.
  const float pixels = referencePixelDrag * screenDpi / static_cast<float>(referenceDPI);
  PointerSystem::Instance().SetDragThreshold(Math::RoundToInt(pixels));
}
