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
  explicit Grid(const Bitmap& bitmap) {
    const int stride = (std::max(bitmap.Width(), bitmap.Height()) + MAX_CELLS_ACROSS - 1) / MAX_CELLS_ACROSS;
    size = Cell(bitmap.Width() + stride - 1, bitmap.Height() + stride - 1) / stride;
    solid.resize(static_cast<size_t>(size.x * size.y));
    traced.resize(solid.size());
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < bitmap.Width(); ++x) {
        const Cell cell = Cell(x, y) * size / Cell(bitmap.Width(), bitmap.Height());
        if (bitmap.At(x, y).a >= MIN_ALPHA) solid[Index(cell)] = true;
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
  std::vector<std::vector<Vec2>> outlines;
  if (bitmap.Empty()) return outlines;
  Grid grid(bitmap);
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
