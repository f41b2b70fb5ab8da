#pragma once

#include <optional>

// The sums of the creature grid: three rows, four columns in view, more columns to the right of them.
namespace MaskGrid {

constexpr float COLUMN_WIDTH = 2.9223f;
constexpr int ROW_COUNT = 3;
constexpr int INITIAL_VISIBLE_TILES = 12;
constexpr int VISIBLE_COLUMNS = 4;
constexpr float HALF_COLUMN = COLUMN_WIDTH / 2;
constexpr float PANEL_LEFT_BOUND = -2 * COLUMN_WIDTH;
constexpr float PANEL_RIGHT_BOUND = 2 * COLUMN_WIDTH;

// The first twelve fill the four first columns row by row; later ones fill further columns top to bottom.
constexpr int GridIndex(int columnId, int row) {
  return columnId < VISIBLE_COLUMNS ? VISIBLE_COLUMNS * row + columnId : columnId * ROW_COUNT + row;
}

// Zero while all fit in view.
constexpr int ColumnCount(int adults) {
  return adults <= INITIAL_VISIBLE_TILES ? 0 : (adults + ROW_COUNT - 1) / ROW_COUNT;
}

// The column whose place lies within half a column of `x`, as the target of the glide; none while all fit in view.
// `probe` is where the grid is looked at: its own x after a drag, a little ahead of it after an arrow.
std::optional<float> SnapTarget(int columnCount, float rightScrollBound, float probe);

}  // namespace MaskGrid
