#pragma once

#include <compare>
#include <string_view>
#include <vector>

#include "engine/skeleton/Rig.h"

namespace SkeletonFormat {

// Those of bones, then those of slots.
enum class Property { X, Y, Rotate, Shear, Scale, ScaleX, ScaleY, Squash, Layer, Show, Red, Green, Blue, Alpha };

// One thing that a line can move.
struct Target {
  int index = NO_INDEX;  // of a bone or a slot, as the property says
  Property property = Property::X;

  bool IsOfSlot() const { return property >= Property::Show; }
  bool IsStepped() const { return property == Property::Layer || property == Property::Show; }
  bool Multiplies() const { return property >= Property::Scale && property <= Property::Squash; }
  bool ChangesSignInMirror() const;

  float Rest(const Rig& rig) const;
  // Two motions of this target at once.
  float Combined(const Rig& rig, float a, float b) const { return Multiplies() ? a * b : a + b - Rest(rig); }
  // What a word means on a stepped target.
  int ReadStep(const Rig& rig, std::string_view word) const;

  friend auto operator<=>(const Target&, const Target&) = default;
};

struct NamedTarget {
  Target target;
  float sign = 1;  // -1 where the right one of a pair moves as the left one's mirror image
};

// "head.rotate", "arm.rotate" (a pair) or "earL+earR.rotate".
std::vector<NamedTarget> ReadTargets(const Rig& rig, std::string_view text);

}  // namespace SkeletonFormat
