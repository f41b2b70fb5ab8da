/*
 * Measures how far each coverage pixel is from the shape and from the empty space around it, takes
 * the difference as a signed depth, and averages that over blocks into the smaller picture. The
 * distances come from one sweep used twice: down the columns, then along the rows of that result,
 * so that both squared offsets add up.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace {

// Finite, because the difference of two infinities in Crossing would be NaN.
constexpr float FAR = 1e8f;

// Squared distances along one row or column, as the lower envelope of the parabolas that stand on its cells.
class LineSweep {
 public:
  explicit LineSweep(int longest) : values(longest), roots(longest), starts(longest) {}

  void Run(float* cells, int count, int stride) {
    for (int i = 0; i < count; ++i) values[i] = cells[i * stride];
    int last = 0;
    roots[0] = 0;
    // No crossing is as low as this, so the loop below stops before `last` turns negative.
    starts[0] = -INFINITY;
    for (int i = 1; i < count; ++i) {
      while (Crossing(roots[last], i) <= starts[last]) --last;
      starts[last + 1] = Crossing(roots[last], i);
      roots[++last] = i;
    }
    for (int i = 0, k = 0; i < count; ++i) {
      while (k < last && starts[k + 1] < float(i)) ++k;
      cells[i * stride] = values[roots[k]] + float((i - roots[k]) * (i - roots[k]));
    }
  }

 private:
  // From here on b's parabola is the lower one; needs a < b. With equal values, cells 0 and 4
  // cross at 16 / 8 = 2.
  float Crossing(int a, int b) const { return (values[b] - values[a] + float(b * b - a * a)) / float(2 * (b - a)); }

  std::vector<float> values;
  std::vector<int> roots;
  std::vector<float> starts;
};

// Partly covered pixels start at their own distance from the edge, which keeps curves smooth.
std::vector<float> SquaredDistances(const GreyImage& coverage, bool toInside) {
  std::vector<float> grid(coverage.pixels.size());
  for (size_t i = 0; i < grid.size(); ++i) {
    const float covered = float(toInside ? coverage.pixels[i] : 255 - coverage.pixels[i]) / 255;
    // Half covered or more counts as distance 0. A pixel covered by 0.2 starts 0.3 away, 0.09
    // squared.
    const float gap = std::max(0.f, 0.5f - covered);
    grid[i] = covered == 0 ? FAR : gap * gap;
  }
  LineSweep sweep(std::max(coverage.width, coverage.height));
  for (int x = 0; x < coverage.width; ++x) sweep.Run(&grid[x], coverage.height, coverage.width);
  for (int y = 0; y < coverage.height; ++y) sweep.Run(&grid[size_t(y) * coverage.width], coverage.width, 1);
  return grid;
}

}  // namespace

GreyImage MakeDistanceField(const GreyImage& coverage, int shrink, float spread) {
  const std::vector<float> toInside = SquaredDistances(coverage, true);
  const std::vector<float> toOutside = SquaredDistances(coverage, false);
  GreyImage field{coverage.width / shrink, coverage.height / shrink, {}};
  std::vector<float> sums(size_t(field.width) * field.height);
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      const size_t i = size_t(y) * coverage.width + x;
      // Positive inside. Sides that are multiples of `shrink` keep x / shrink below field.width.
      sums[size_t(y / shrink) * field.width + x / shrink] += std::sqrt(toOutside[i]) - std::sqrt(toInside[i]);
    }
  }
  for (float sum : sums) {
    // Two factors average the block, the third turns coverage pixels into result pixels: with
    // shrink 8, 64 pixels of depth 16 sum to 1024, and 1024 / 512 = 2.
    const float depth = sum / float(shrink * shrink * shrink);
    field.pixels.push_back(uint8_t(std::lround(std::clamp(0.5f + 0.5f * depth / spread, 0.f, 1.f) * 255)));
  }
  return field;
}
