#pragma once

#include "engine/animation/Gradient.h"
#include "engine/base/maths/Math.h"

namespace ColorExtensions {

inline Vec3 GetColorValues(Color color) { return {color.r, color.g, color.b}; }
inline Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
// Has a stop wherever either of the two has one.
inline Gradient LerpGradient(const Gradient& a, const Gradient& b, float t) { return Gradient::Blend(a, b, t); }

}  // namespace ColorExtensions
