#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/maths/Math.h"

// Where a view of the room stands so that neither side of the screen cuts into a thing: each of `things` (their spans
// along x, from left to right) is either whole in it or out of it, and `keep`, if given, is whole in it. Of such places
// between `lowest` and `highest` it takes the one nearest to `wanted`, with `margin` to spare at the sides unless that
// would take it further than the margin itself. A thing too wide to be shown whole is let be; when no place suits every
// other thing, it gives the nearest of those that show `keep` and cut the fewest.
struct ViewFit {
  float halfWidth = 0;
  float lowest = 0;
  float highest = 0;
  float margin = 0;

  float Place(float wanted, std::span<const Vec2> things, std::optional<Vec2> keep = std::nullopt) const;
  // The place as Place finds it, while there is one that cuts none of `things`.
  std::optional<float> PlaceUncut(float wanted, std::span<const Vec2> things,
                                  std::optional<Vec2> keep = std::nullopt) const;
  // Some place shows `keep` whole and cuts none of `things`.
  bool ShowsUncut(std::span<const Vec2> things, Vec2 keep) const;
  // For the end of a room: of the places that show `keep` whole with `margin` to spare, the nearest to `wanted` that
  // cuts none of the first of `choices` that some such place leaves uncut, where it can with each thing that is shown
  // standing `inset` inside the sides, clear of the buttons in the corners; else the nearest of those that cut the
  // fewest of the last.
  float PlaceInset(float wanted, std::span<const std::vector<Vec2>> choices, Vec2 keep, float inset) const;

 private:
  struct Span {
    float from;
    float to;
  };
  Span Keeping(std::optional<Vec2> keep, float spare) const;
  std::vector<Span> Cutting(std::span<const Vec2> things, float spare, float inside) const;
  static std::vector<float> Candidates(float wanted, std::span<const Span> cutting, Span allowed);
  std::optional<float> Nearest(float wanted, std::span<const Vec2> things, Span allowed, float spare,
                               std::optional<float> inside = std::nullopt) const;
  float FewestCut(float wanted, std::span<const Vec2> things, Span allowed) const;
};
