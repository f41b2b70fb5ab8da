#include <algorithm>

#include "engine/render/DrawList.h"

// A creature takes its pictures from several pages in turn, but creatures side by side take turns alike. So a batch
// is drawn with an earlier one of its kind whenever nothing between the two lies under it.
namespace {

// In clip space: left, bottom, right, top.
using Box = Vec4;
constexpr Box EVERYWHERE{-Math::INFINITE, -Math::INFINITE, Math::INFINITE, Math::INFINITE};

struct Run {
  Box box;
  size_t joined;  // Its place among the batches that are left.
};

Box BoxOf(const DrawList& list, const DrawList::Batch& batch) {
  // Nothing may pass a change of masks, nor a shader, which can read what has been painted anywhere.
  const Material* material = batch.state.surface.material;
  if (batch.state.stencilOp != DrawList::StencilOp::Test || (material && material->shader)) return EVERYWHERE;

  const auto [first, last] = std::ranges::minmax(list.Indices().subspan(batch.firstIndex, batch.indexCount));
  Vec2 low(Math::INFINITE), high(-Math::INFINITE);
  for (const Vertex& vertex : list.Vertices().subspan(first, last - first + 1)) {
    const Vec4 clip = list.GetView().worldToClip * Vec4(vertex.position, 1);
    if (clip.w <= 0) return EVERYWHERE;
    low = glm::min(low, Vec2(clip) / clip.w);
    high = glm::max(high, Vec2(clip) / clip.w);
  }
  return {low, high};
}

bool Overlap(const Box& a, const Box& b) { return a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w; }

}  // namespace

void DrawList::JoinBatches() {
  std::vector<Run> runs;
  std::vector<Batch> joined;
  runs.reserve(batches.size());
  for (const Batch& batch : batches) {
    const Box box = BoxOf(*this, batch);
    size_t place = 0;
    for (const Run& earlier : runs) {
      if (earlier.joined > place && Overlap(earlier.box, box)) place = earlier.joined;
    }
    // A shader's copy of the screen is taken once for its batch, so that must stay apart.
    if (box == EVERYWHERE) place = joined.size();
    while (place < joined.size() && joined[place].state != batch.state) ++place;
    if (place == joined.size()) joined.push_back({batch.state});
    joined[place].indexCount += batch.indexCount;
    runs.push_back({box, place});
  }

  uint32_t total = 0;
  for (Batch& batch : joined) batch.firstIndex = std::exchange(total, total + std::exchange(batch.indexCount, 0));
  spareIndices.resize(indices.size());
  for (size_t i = 0; i < batches.size(); ++i) {
    Batch& home = joined[runs[i].joined];
    std::copy_n(&indices[batches[i].firstIndex], batches[i].indexCount,
                &spareIndices[home.firstIndex + home.indexCount]);
    home.indexCount += batches[i].indexCount;
  }
  indices.swap(spareIndices);
  batches = std::move(joined);
}
