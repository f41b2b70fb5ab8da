#pragma once

#include "engine/ui/RectTransform.h"

// For the parts of sliders and scrollbars that ride along one axis of their parent's rectangle.
namespace Rail {

// Anchors the rider between these fractions.
void Span(RectTransform& rider, int axis, float from, float to);
// How far along the parent a pixel lies; it may be outside 0..1.
std::optional<float> FractionAt(const RectTransform& rider, int axis, Vec2 pixel);

}  // namespace Rail
