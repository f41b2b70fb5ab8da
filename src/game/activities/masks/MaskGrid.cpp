/*
 * Finds a snap position by magnitude: with right bound 0, probe -3.1 lies 0.18 from 2.9223 and
 * yields -2.9223.
 */
#include "game/activities/masks/MaskGrid.h"

#include <cmath>

std::optional<float> MaskGrid::SnapTarget(int columnCount, float rightScrollBound, float probe) {
  for (int i = 0; i <= columnCount - VISIBLE_COLUMNS; ++i) {
    const float target = rightScrollBound + i * COLUMN_WIDTH;
    if (std::abs(std::abs(target) - std::abs(probe)) <= HALF_COLUMN) return -target;
  }
  return std::nullopt;
}
