/*
 * Records one pass as vertices and indices, and starts a new batch when indices arrive while the
 * current `state` differs from the last batch's. Clips and property overrides merely alter
 * `state`, so one undone before anything is drawn leaves no batch. Masks go in as ordinary
 * triangles with another stencil operation, which keeps them in their place in the painting order.
 * Reset comes first, and each push or begin needs its matching pop or end, innermost first.
 */
#include "engine/render/frame/DrawList.h"

#include <algorithm>
#include <utility>

#include "engine/render/Renderer.h"

namespace {

using PixelBox = DrawList::PixelBox;

constexpr uint32_t QUAD_TRIANGLES[] = {0, 1, 2, 2, 3, 0};

PixelBox Intersection(PixelBox a, PixelBox b) {
  const int left = std::max(a.x, b.x);
  const int bottom = std::max(a.y, b.y);
  // Boxes that miss each other give an empty box, not a negative size: x from 0 to 100 against 150
  // to 200 gives left 150 and right max(150, 100) = 150.
  return {left, bottom, std::max(left, std::min(a.z, b.z)), std::max(bottom, std::min(a.w, b.w))};
}

// Gathers points into the box of pixels whose centres they enclose.
class BoxBuilder {
 public:
  // `low` starts at the far corner and `high` at zero, so points off one side still give an empty
  // box when there is no margin: in a view 800 wide, x of 900 and 950 leaves 800 and 950, which
  // both clamp to 800.
  explicit BoxBuilder(const View& view) : view(view), low(view.pixelSize) {}

  void Add(Vec3 world) {
    const Vec2 pixel = view.WorldToPixel(world);
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }

  PixelBox Box(float margin) const {
    const auto fit = [&](Vec2 corner) { return glm::round(glm::clamp(corner, Vec2(0), view.pixelSize)); };
    return PixelBox(fit(low - margin), fit(glm::max(low, high) + margin));
  }

 private:
  const View& view;
  Vec2 low;
  Vec2 high{0};
};

}  // namespace

void DrawList::Reset(const View& newView) {
  view = newView;
  state = {};
  vertexCount = 0;
  indexCount = 0;
  batches.clear();
  outerClips.clear();
  masks.clear();
  spriteMasks.reset();
}

std::span<Vertex> DrawList::GrowVertices(size_t count) {
  const size_t first = std::exchange(vertexCount, vertexCount + count);
  // Makes twice the room now needed. The resize may move the storage, so a span handed out earlier
  // has to be filled before the next call.
  if (vertexCount > vertices.size()) vertices.resize(vertexCount * 2);
  return {vertices.data() + first, count};
}

uint32_t* DrawList::GrowIndices(const Surface& surface, size_t count) {
  const size_t first = std::exchange(indexCount, indexCount + count);
  if (indexCount > indices.size()) indices.resize(indexCount * 2);
  if (count > 0) {
    state.surface = surface;
    if (batches.empty() || batches.back().state != state) batches.push_back({state, static_cast<uint32_t>(first), 0});
    batches.back().indexCount += static_cast<uint32_t>(count);
  }
  return indices.data() + first;
}

void DrawList::UseVertices(size_t lowest, size_t highest) {
  Batch& batch = batches.back();
  batch.lowestVertex = std::min(batch.lowestVertex, static_cast<uint32_t>(lowest));
  batch.highestVertex = std::max(batch.highestVertex, static_cast<uint32_t>(highest));
}

std::span<Vertex> DrawList::AddQuads(const Surface& surface, size_t count) {
  // The indices are written while `vertexCount` is still the first new vertex, as GrowVertices
  // moves it on. With 8 vertices present, the second quad gets 12, 13, 14, 14, 15, 12.
  uint32_t* index = GrowIndices(surface, count * std::size(QUAD_TRIANGLES));
  for (size_t quad = 0; quad < count; ++quad) {
    for (uint32_t corner : QUAD_TRIANGLES) *index++ = static_cast<uint32_t>(vertexCount + quad * 4) + corner;
  }
  if (count > 0) UseVertices(vertexCount, vertexCount + count * 4 - 1);
  return GrowVertices(count * 4);
}

void DrawList::AddQuad(const Surface& surface, const Mat4& toWorld, const Rect& rect, const Rect& uv, Color32 color) {
  const Vec3 right = Vec3(toWorld[0]) * rect.width;
  const Vec3 up = Vec3(toWorld[1]) * rect.height;
  const Vec3 corner = Vec3(toWorld[3]) + Vec3(toWorld[0]) * rect.x + Vec3(toWorld[1]) * rect.y;
  const std::span<Vertex> quad = AddQuads(surface, 1);
  quad[0] = {corner, {uv.x, uv.y}, color};
  quad[1] = {corner + up, {uv.x, uv.y + uv.height}, color};
  quad[2] = {corner + up + right, {uv.x + uv.width, uv.y + uv.height}, color};
  quad[3] = {corner + right, {uv.x + uv.width, uv.y}, color};
}

std::span<Vertex> DrawList::AddTriangles(const Surface& surface, size_t count, std::span<const uint16_t> triangles) {
  uint32_t* index = GrowIndices(surface, triangles.size());
  uint16_t lowest = UINT16_MAX, highest = 0;
  for (uint16_t corner : triangles) {
    *index++ = static_cast<uint32_t>(vertexCount) + corner;
    lowest = std::min(lowest, corner);
    highest = std::max(highest, corner);
  }
  // The batch's range covers the vertices that triangles name, not all that are added: with 100
  // present and triangles 2, 3, 5 it runs from 102 to 105, even if `count` is 8.
  if (!triangles.empty()) UseVertices(vertexCount + lowest, vertexCount + highest);
  return GrowVertices(count);
}

void DrawList::AddTriangles(const Surface& surface, std::span<const Vertex> source,
                            std::span<const uint16_t> triangles) {
  std::copy(source.begin(), source.end(), AddTriangles(surface, source.size(), triangles).begin());
}

void DrawList::AddRenderer(Renderer& renderer) {
  // Put back afterwards, so that a parent adding a child in the middle of its own Draw goes on
  // with its own properties.
  const MaterialProperties* outer = std::exchange(state.overrides, renderer.PropertiesIfAny());
  renderer.Draw(*this);
  state.overrides = outer;
}

std::span<const Vertex> DrawList::VerticesOf(const Batch& batch) const {
  return Vertices().subspan(batch.lowestVertex, batch.highestVertex - batch.lowestVertex + 1);
}

void DrawList::MoveOntoTexture(size_t index, const Surface& surface, Vec2 uvCorner, Vec2 uvSize) {
  Batch& batch = batches.at(index);
  const std::span<const Vertex> used = VerticesOf(batch);
  // Each call indexes the vertices it adds itself, so this range holds none that another batch
  // uses. With a corner of 0.5 and a size of 0.25, a u of 1 becomes 0.5 + 1 * 0.25 = 0.75.
  for (Vertex& vertex : std::span(vertices).subspan(used.data() - vertices.data(), used.size()))
    vertex.uv = uvCorner + vertex.uv * uvSize;
  batch.state.surface = surface;
}

void DrawList::PushClip(const std::array<Vec3, 4>& worldCorners) {
  BoxBuilder builder(view);
  for (Vec3 corner : worldCorners) builder.Add(corner);
  outerClips.push_back(state.scissor);
  state.scissor = Intersection(builder.Box(0), state.scissor.value_or(WholeView()));
}

void DrawList::PopClip() {
  state.scissor = outerClips.back();
  outerClips.pop_back();
}

// The stencil counts the masks that a pixel is inside of; a pixel shows when that is all of them.
void DrawList::BeginMask(bool inverted, float alphaCutoff) {
  // An inverted mask raises the whole view, then its shape lowers it again. Inside one other mask,
  // the raise carries depth 1 and the shape depth 2: the old depth is passed on, while `state`
  // already holds the new one when ChangeStencil saves it.
  if (inverted) ChangeStencil(StencilOp::Raise, state.maskDepth++, WholeView());
  masks.push_back({.firstVertex = vertexCount, .inverted = inverted});
  state.stencilOp = inverted ? StencilOp::Lower : StencilOp::Raise;
  state.alphaClip = alphaCutoff;
}

void DrawList::EndMask() {
  Mask& mask = masks.back();
  // Measured now, while the vertices since BeginMask are still the shape alone.
  mask.area = mask.inverted ? WholeView() : BoxOfVertices(mask.firstVertex);
  state.maskDepth = static_cast<uint8_t>(masks.size());
  state.stencilOp = StencilOp::Test;
  state.alphaClip = 0;
}

void DrawList::PopMask() {
  // Carries the depth from inside the mask and covers all that it changed, so that the count of
  // the outer masks is restored.
  ChangeStencil(StencilOp::Lower, state.maskDepth--, masks.back().area);
  masks.pop_back();
}

void DrawList::BeginSpriteMasks() {
  if (spriteMasks) ChangeStencil(StencilOp::ClearSpriteMasks, 0, spriteMasks->area);
  // Noted after the clearing quad is added: that quad reaches past the screen's edges and would
  // stretch the new area to the whole view.
  spriteMasks = Mask{.firstVertex = vertexCount};
  state.stencilOp = StencilOp::WriteSpriteMask;
}

void DrawList::EndSpriteMasks() {
  spriteMasks->area = BoxOfVertices(spriteMasks->firstVertex);
  state.stencilOp = StencilOp::Test;
  state.alphaClip = 0;
}

PixelBox DrawList::BoxOfVertices(size_t first) const {
  BoxBuilder builder(view);
  for (const Vertex& vertex : Vertices().subspan(first)) builder.Add(vertex.position);
  return builder.Box(1);
}

void DrawList::ChangeStencil(StencilOp op, uint8_t depth, PixelBox area) {
  constexpr float REACH = 2;  // in clip space, so well past every edge
  // Starting from a fresh state keeps the caller's clip, properties and mask interaction out of
  // the change; `area` alone limits it.
  const State outer = std::exchange(state, State{.scissor = area, .stencilOp = op, .maskDepth = depth});
  const Mat4 clipToWorld = glm::inverse(view.worldToClip);
  const Vec2 corners[] = {{-REACH, -REACH}, {-REACH, REACH}, {REACH, REACH}, {REACH, -REACH}};
  const std::span<Vertex> quad = AddQuads({}, 1);
  for (size_t i = 0; i < quad.size(); ++i) {
    // Vertices are stored in world space, so the corners go back through the view; under
    // perspective that takes the division by w.
    const Vec4 world = clipToWorld * Vec4(corners[i], 0, 1);
    quad[i] = {Vec3(world) / world.w, Vec2(0), Color32{255, 255, 255, 255}};
  }
  state = outer;
}
