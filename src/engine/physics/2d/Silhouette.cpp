#include "engine/physics/2d/Silhouette.h"

#include <algorithm>
#include <span>

#include "engine/physics/2d/Shape2D.h"
#include "engine/render/textures/Bitmap.h"

namespace {

using Cell = glm::ivec2;

constexpr int MAX_CELLS_ACROSS = 128;
constexpr int MIN_ALPHA = 64;
constexpr float TOLERANCE_IN_CELLS = 0.9f;

// The bitmap, coarsely: each cell is solid or not.
class Grid {
 public:
  // Only the pixels of `from` that lie in the picture can be solid: see TraceSilhouette.
  Grid(const Bitmap& from, Cell first, Cell part, Cell corner, Cell whole) {
    const int stride = (std::max(whole.x, whole.y) + MAX_CELLS_ACROSS - 1) / MAX_CELLS_ACROSS;
    size = Cell(whole.x + stride - 1, whole.y + stride - 1) / stride;
    solid.resize(static_cast<size_t>(size.x * size.y));
    traced.resize(solid.size());
    const Cell shift = first - corner;  // from the picture's pixels to those of `from`
    const Cell begin = glm::max(glm::max(corner, Cell(0)), -shift);
    const Cell end = glm::min(glm::min(corner + part, whole), Cell(from.Width(), from.Height()) - shift);
    for (int y = begin.y; y < end.y; ++y) {
      for (int x = begin.x; x < end.x; ++x) {
        if (from.At(x + shift.x, y + shift.y).a >= MIN_ALPHA) solid[Index(Cell(x, y) * size / whole)] = true;
      }
    }
  }

  Cell Size() const { return size; }
  bool StartsOutline(Cell cell) const { return IsSolid(cell) && !IsSolid(cell - Cell(0, 1)) && !traced[Index(cell)]; }

  // Walks along the cells' edges with the solid side on the left, beginning with the bottom edge of `first`.
  std::vector<Vec2> Trace(Cell first) {
    const Cell east(1, 0);
    std::vector<Vec2> corners;
    Cell cell = first;
    Cell heading = east;
    do {
      const Cell right(heading.y, -heading.x);
      if (heading == east) traced[Index(cell)] = true;
      corners.push_back(Vec2(cell) + 0.5f + Vec2(right - heading) * 0.5f);
      if (!IsSolid(cell + heading)) {
        heading = -right;
      } else if (IsSolid(cell + heading + right)) {
        cell += heading + right;
        heading = right;
      } else {
        cell += heading;
      }
    } while (cell != first || heading != east);
    return corners;
  }

 private:
  size_t Index(Cell cell) const { return static_cast<size_t>(cell.y * size.x + cell.x); }
  bool IsSolid(Cell cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y && solid[Index(cell)];
  }

  Cell size{0};
  std::vector<bool> solid;
  std::vector<bool> traced;  // Whether the cell's bottom edge is part of an outline already found.
};

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  const float along = a == b ? 0 : std::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
  return glm::distance(point, glm::mix(a, b, along));
}

// Douglas-Peucker: appends the points that matter, all but the path's last.
void Simplify(std::span<const Vec2> path, std::vector<Vec2>& kept) {
  const auto deviation = [&](Vec2 point) { return DistanceToSegment(point, path.front(), path.back()); };
  const auto farthest = std::ranges::max_element(path, {}, deviation);
  if (deviation(*farthest) <= TOLERANCE_IN_CELLS) {
    kept.push_back(path.front());
    return;
  }
  Simplify({path.begin(), farthest + 1}, kept);
  Simplify({farthest, path.end()}, kept);
}

}  // namespace

std::vector<std::vector<Vec2>> TraceSilhouette(const Bitmap& bitmap) {
  const Cell size(bitmap.Width(), bitmap.Height());
  return TraceSilhouette(bitmap, Cell(0), size, Cell(0), size);
}

std::vector<std::vector<Vec2>> TraceSilhouette(const Bitmap& from, Vec2i first, Vec2i size, Vec2i corner, Vec2i whole) {
  std::vector<std::vector<Vec2>> outlines;
  if (whole.x <= 0 || whole.y <= 0) return outlines;
  Grid grid(from, first, size, corner, whole);
  for (int y = 0; y < grid.Size().y; ++y) {
    for (int x = 0; x < grid.Size().x; ++x) {
      if (!grid.StartsOutline({x, y})) continue;
      std::vector<Vec2> corners = grid.Trace({x, y});
      corners.push_back(corners.front());
      std::vector<Vec2> outline;
      Simplify(corners, outline);
      if (SignedArea(outline) <= 0) continue;  // A hole, or a speck.
      for (Vec2& point : outline) point /= Vec2(grid.Size());
      outlines.push_back(std::move(outline));
    }
  }
  return outlines;
}
