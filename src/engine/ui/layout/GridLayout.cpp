/*
 * Sizes and places a grid whose shape depends on the number of children alone, not on their own
 * sizes. Measure and Place both take that shape from CellCounts, so the total size and the places
 * agree.
 */
#include "engine/ui/layout/GridLayout.h"

REGISTER(GridLayout)

namespace {

// Lets the last column in when it fits exactly.
constexpr float TOLERANCE = 1e-3f;

}  // namespace

void GridLayout::OnLoaded() {
  if (columns > 0 && rows > 0) throw BadContent("count either the columns or the rows");
  Layout::OnLoaded();
}

void GridLayout::SetColumns(int value) {
  columns = value;
  rows = 0;
}

void GridLayout::SetRows(int value) {
  rows = value;
  columns = 0;
}

Vec2i GridLayout::CellCounts(int children, Vec2 room) const {
  if (children == 0) return Vec2i(0);
  // n cells need n - 1 gaps, so one gap is added to the room: 320 wide with cells of 100 and gaps
  // of 10 gives 330 / 110 = 3 columns.
  const int fitting = Math::FloorToInt((room.x + spacing.x) / (cellSize.x + spacing.x) + TOLERANCE);
  // The return above keeps the upper bound at 1 or more, as clamp needs.
  const int perLine = std::clamp(rows > 0 ? rows : columns > 0 ? columns : fitting, 1, children);
  const int lines = (children + perLine - 1) / perLine;
  return rows > 0 ? Vec2i(lines, perLine) : Vec2i(perLine, lines);
}

Vec2 GridLayout::Measure(std::span<const Vec2> sizes, Vec2 room) const {
  return sizes.empty() ? Vec2(0) : Vec2(CellCounts(int(sizes.size()), room)) * (cellSize + spacing) - spacing;
}

std::vector<Rect> GridLayout::Place(std::span<const Vec2> sizes, Vec2 room) const {
  const Vec2i counts = CellCounts(int(sizes.size()), room);
  const Vec2 origin = (room - Measure(sizes, room)) * FractionOf(align);
  std::vector<Rect> places;
  for (int i = 0; i < int(sizes.size()); ++i) {
    const Vec2i cell = rows > 0 ? Vec2i(i / counts.y, i % counts.y) : Vec2i(i % counts.x, i / counts.x);
    // y grows upwards, so row 0 gets the greatest y.
    const Vec2 corner = origin + Vec2(cell.x, counts.y - 1 - cell.y) * (cellSize + spacing);
    places.push_back({corner.x, corner.y, cellSize.x, cellSize.y});
  }
  return places;
}
