/*
 * Works out how many pixels a canvas unit takes, from the pixels available and a reference size.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include "engine/ui/canvas/Canvas.h"

REGISTER(CanvasScaler)

void CanvasScaler::OnLoaded() {
  if (!GetComponent<Canvas>()) throw BadContent("a scaler needs a canvas on its object");
  if (reference.x <= 0 || reference.y <= 0) throw BadContent("the reference resolution must be above zero");
}

void CanvasScaler::SetMatch(float value) {
  match = value;
  GetComponent<Canvas>()->FitToScreen();
}

void CanvasScaler::Set(Vec2 newReference, float value) {
  reference = newReference;
  SetMatch(value);
}

float CanvasScaler::ScaleFor(Vec2 pixels) const {
  const Vec2 ratio = pixels / reference;
  // Ratios of 2 and 0.5 give 1 at a match of 0.5; with no match the smaller, 0.5, is taken.
  return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}
