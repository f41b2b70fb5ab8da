#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/materials/Shader.h"
#include "engine/render/pages/TextureUse.h"

// A batch is drawn with an earlier one of its kind whenever nothing between the two lies under it.
namespace {

// In clip space: left, bottom, right, top.
using Box = Vec4;
constexpr Box EVERYWHERE{-Math::INFINITE, -Math::INFINITE, Math::INFINITE, Math::INFINITE};

struct Run {
  Box box;
  size_t joined;  // Its place among the batches that are left.
};

Box FlatBoxOf(std::span<const Vertex> vertices, const View& view) {
  Vec3 low(Math::INFINITE), high(-Math::INFINITE);
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  const Bounds clip = TransformedBounds(view.worldToClip, Bounds::Around((low + high) / 2.f, high - low));
  return {Vec2(clip.Center() - clip.Extents()), Vec2(clip.Center() + clip.Extents())};
}

Box BoxOf(const DrawList& list, const DrawList::Batch& batch) {
  // Nothing may pass a change of masks, nor a shader that reads what has been painted anywhere. Any other shader
  // paints only where its triangles lie, as a text's distance field does.
  const Material* material = batch.state.surface.material;
  const bool readsBehind = material && material->shader && material->shader->ReadsWhatIsBehind();
  if (batch.state.stencilOp != DrawList::StencilOp::Test || readsBehind) return EVERYWHERE;

  const std::span<const Vertex> vertices = list.VerticesOf(batch);
  if (IsOrthographic(list.GetView())) return FlatBoxOf(vertices, list.GetView());
  Vec2 low(Math::INFINITE), high(-Math::INFINITE);
  for (const Vertex& vertex : vertices) {
    const Vec4 clip = list.GetView().worldToClip * Vec4(vertex.position, 1);
    if (clip.w <= 0) return EVERYWHERE;
    low = glm::min(low, Vec2(clip) / clip.w);
    high = glm::max(high, Vec2(clip) / clip.w);
  }
  return {low, high};
}

bool Overlap(const Box& a, const Box& b) { return a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w; }

// Batches that have come to draw from the pool have often become alike.
void JoinNeighbours(std::vector<DrawList::Batch>& batches) {
  size_t kept = 0;
  for (const DrawList::Batch& batch : batches) {
    if (kept > 0 && batches[kept - 1].state == batch.state) {
      DrawList::Batch& earlier = batches[kept - 1];
      earlier.indexCount += batch.indexCount;
      earlier.lowestVertex = std::min(earlier.lowestVertex, batch.lowestVertex);
      earlier.highestVertex = std::max(earlier.highestVertex, batch.highestVertex);
    } else {
      batches[kept++] = batch;
    }
  }
  batches.resize(kept);
}

}  // namespace

void DrawList::JoinBatches() {
  JoinNeighbours(batches);
  std::vector<Run> runs;
  std::vector<Batch> joined;
  runs.reserve(batches.size());
  for (const Batch& batch : batches) {
    const Box box = BoxOf(*this, batch);
    // The latest of the joined batches under it. Recent runs are the likeliest to be under it and in late batches,
    // and once the last batch is found nothing can be later.
    size_t place = 0;
    for (auto earlier = runs.rbegin(); earlier != runs.rend() && place + 1 < joined.size(); ++earlier) {
      if (earlier->joined > place && Overlap(earlier->box, box)) place = earlier->joined;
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
