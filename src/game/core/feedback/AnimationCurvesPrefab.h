#pragma once

#include <array>

#include "engine/animation/Curve.h"
#include "engine/assets/Resources.h"

NAMED_ENUM(AnimationCurves, Spring, BoomBox, CustomSpring)

// The springy curves that buttons and animators share, each from 0 to 1. The game's are `core/AnimationCurves`.
class AnimationCurvesPrefab : public Resource {
 public:
  const Curve& GetCurveByType(AnimationCurves type) const { return animationCurves.at(static_cast<size_t>(type)); }

 private:
  std::array<Curve, 3> animationCurves;
  DESIGNER_FIELDS(AnimationCurvesPrefab, Resource, animationCurves)
};
