#pragma once

#include "engine/ui/layout/Layout.h"

// Children in equal cells from the top left: row by row, or column by column when it is the rows that are counted.
// With neither count it has as many columns as fit.
class GridLayout : public Layout {
 public:
  Vec2 CellSize() const { return cellSize; }
  void SetCellSize(Vec2 value) { cellSize = value; }
  Vec2 Spacing() const { return spacing; }
  void SetSpacing(Vec2 value) { spacing = value; }
  // Setting one count clears the other.
  int Columns() const { return columns; }
  void SetColumns(int value);
  int Rows() const { return rows; }
  void SetRows(int value);

  void OnLoaded() override;

 private:
  Vec2 Measure(std::span<const Vec2> sizes, Vec2 room) const override;
  std::vector<Rect> Place(std::span<const Vec2> sizes, Vec2 room) const override;
  // Columns and rows in use.
  Vec2i CellCounts(int children, Vec2 room) const;

  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 0;
  int rows = 0;
  DESIGNER_FIELDS(GridLayout, Layout, cellSize, spacing, columns, rows)
};
