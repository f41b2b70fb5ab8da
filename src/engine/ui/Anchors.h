#pragma once

#include "engine/base/documents/Node.h"
#include "engine/base/maths/Math.h"

// Where a rectangle hangs in its parent, as fractions of it. On an axis where the two differ it stretches.
// Content writes [x, y], [left, bottom, right, top], an Alignment, `Stretch`, `StretchX`, `StretchY`, or the edge to
// stretch along: `StretchTop`, `StretchBottom`, `StretchLeft`, `StretchRight`.
struct Anchors {
  Vec2 min{0.5f};
  Vec2 max{0.5f};

  void Read(const Node& node);
  Node Show() const;
};

// Content writes one number for all four, [sides, top and bottom], or [left, bottom, right, top].
struct Margins {
  Vec2 min{0};  // left, bottom
  Vec2 max{0};  // right, top

  Vec2 Sum() const { return min + max; }
  Rect Inside(const Rect& rect) const { return Rect::FromMinMax(rect.Min() + min, rect.Max() - max); }
  Rect Outside(const Rect& rect) const { return Rect::FromMinMax(rect.Min() - min, rect.Max() + max); }

  void Read(const Node& node);
  Node Show() const;
};
