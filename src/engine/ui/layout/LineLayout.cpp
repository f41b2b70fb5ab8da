/*
 * Lays children along one axis and aligns them across it, with the same code for rows and columns.
 */
#include "engine/ui/layout/LineLayout.h"

REGISTER(LineLayout)
REGISTER(RowLayout)
REGISTER(ColumnLayout)

Vec2 LineLayout::Measure(std::span<const Vec2> sizes, Vec2) const {
  Vec2 total(0);
  for (const Vec2& size : sizes) {
    total[axis] += size[axis] + spacing;
    total[1 - axis] = std::max(total[1 - axis], size[1 - axis]);
  }
  // The loop adds a gap after each child, and the last one has nothing behind it.
  if (!sizes.empty()) total[axis] -= spacing;
  return total;
}

std::vector<Rect> LineLayout::Place(std::span<const Vec2> sizes, Vec2 room) const {
  const int across = 1 - axis;
  const Vec2 fraction = FractionOf(align);
  const float spare = room[axis] - Measure(sizes, room)[axis];
  const float share = spread && spare > 0 && !sizes.empty() ? spare / float(sizes.size()) : 0;
  const float leading = axis == 0 ? fraction.x : 1 - fraction.y;
  // With room 100, two children of 30, no spacing and centering, a spread line has a share of 20
  // and starts at 10, so the children lie at 10 and 60. When the children overflow, spare is
  // negative and a centered line sticks out equally at both ends.
  float along = (share > 0 ? share : spare) * leading;

  std::vector<Rect> places;
  for (Vec2 size : sizes) {
    if (stretch) size[across] = room[across];
    Vec2 corner = (room - size) * fraction;
    corner[axis] = axis == 0 ? along : room.y - along - size.y;
    places.push_back({corner.x, corner.y, size.x, size.y});
    along += size[axis] + spacing + share;
  }
  return places;
}
