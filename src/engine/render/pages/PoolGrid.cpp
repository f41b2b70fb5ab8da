/*
 * First fit, lowest row first and then leftmost: a run of cells is free when its bits are clear in
 * all the rows it spans.
 */
#include "engine/render/pages/PoolGrid.h"

std::optional<Vec2i> PoolGrid::Take(Vec2i size) {
  const Vec2i cells = CellsFor(size);
  const int side = static_cast<int>(rows.size());
  for (int y = 0; y + cells.y <= side; ++y) {
    Row taken = 0;
    for (int row = y; row < y + cells.y; ++row) taken |= rows[row];
    for (int x = 0; x + cells.x <= side; ++x) {
      if (taken & Run(x, cells.x)) continue;
      Flip({x, y}, cells);
      return Vec2i(x, y) * CELL;
    }
  }
  return std::nullopt;
}

// The same flip takes and frees, so give back each place once, with its size.
void PoolGrid::Flip(Vec2i first, Vec2i cells) {
  for (int row = first.y; row < first.y + cells.y; ++row) rows[row] ^= Run(first.x, cells.x);
}
