#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/maths/Math.h"

// Hands out the room on a square texture, in whole cells.
class PoolGrid {
 public:
  static constexpr int CELL = 32;
  static constexpr int LONGEST_SIDE = 127 * CELL;

  // `side` is a multiple of CELL.
  explicit PoolGrid(int side) : rows(side / CELL) {}

  // The corner of the lowest free place of that size, in pixels.
  std::optional<Vec2i> Take(Vec2i size);
  void GiveBack(Vec2i corner, Vec2i size) { Flip(corner / CELL, CellsFor(size)); }

 private:
  using Row = unsigned __int128;  // a bit for each cell that is taken

  static Vec2i CellsFor(Vec2i size) { return (size + CELL - 1) / CELL; }
  static Row Run(int first, int count) { return ((Row{1} << count) - 1) << first; }
  void Flip(Vec2i first, Vec2i cells);

  std::vector<Row> rows;
};
