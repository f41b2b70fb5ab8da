#pragma once

#include "engine/ui/layout/Layout.h"

// Children of their own sizes, one after the other.
class LineLayout : public Layout {
 public:
  float Spacing() const { return spacing; }
  void SetSpacing(float value) { spacing = value; }

 protected:
  explicit LineLayout(int axis) : axis(axis) {}

 private:
  Vec2 Measure(std::span<const Vec2> sizes, Vec2 room) const override;
  std::vector<Rect> Place(std::span<const Vec2> sizes, Vec2 room) const override;

  const int axis;
  float spacing = 0;
  bool spread = false;   // shares out the room that is left along the line
  bool stretch = false;  // makes the children as broad as the room across the line
  DESIGNER_FIELDS(LineLayout, Layout, spacing, spread, stretch)
};

// From left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
  DESIGNER_FIELDS(RowLayout, LineLayout)
};

// From top to bottom.
class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
  DESIGNER_FIELDS(ColumnLayout, LineLayout)
};
