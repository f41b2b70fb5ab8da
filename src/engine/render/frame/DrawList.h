#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/View.h"
#include "engine/render/materials/Material.h"
#include "engine/render/textures/Color32.h"

class Renderer;

struct Vertex {
  Vec3 position;  // in the world; on the screen overlay, in pixels
  Vec2 uv;        // v runs upwards
  Color32 color;  // straight alpha
};

// What a run of triangles is drawn with. Neighbouring runs with equal surfaces cost one draw call.
// The pointers need only last until the pass is over.
struct Surface {
  const Texture* texture = nullptr;  // none: the material's main texture, or else white
  const Material* material = nullptr;
  std::optional<BlendMode> blend{};  // none: the material's
  Vec4 pictureUv{0, 0, 1, 1};        // corner and size of the picture on the texture, for a shader's PictureUv()

  friend bool operator==(const Surface&, const Surface&) = default;
};

// How a renderer answers to the sprite masks around it.
NAMED_ENUM(MaskInteraction, None, Inside, Outside)

// The triangles of one pass in the order they are painted. Nothing is culled by winding, so mirrored things show.
class DrawList {
 public:
  using PixelBox = glm::ivec4;  // left, bottom, right, top

  enum class StencilOp : uint8_t { Test, Raise, Lower, ClearSpriteMasks, WriteSpriteMask };

  struct State {
    Surface surface;
    const MaterialProperties* overrides = nullptr;
    std::optional<PixelBox> scissor{};
    StencilOp stencilOp = StencilOp::Test;
    uint8_t maskDepth = 0;
    MaskInteraction spriteMask = MaskInteraction::None;
    float alphaClip = 0;

    friend bool operator==(const State&, const State&) = default;
  };

  struct Batch {
    State state;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // The first and last vertex that its triangles use, kept as they are added. Good until the batches are joined.
    uint32_t lowestVertex = UINT32_MAX;
    uint32_t highestVertex = 0;
  };

  const View& GetView() const { return view; }

  // Room for `count` quads, to be filled at once: bottom left, top left, top right, bottom right.
  std::span<Vertex> AddQuads(const Surface& surface, size_t count);
  void AddQuad(const Surface& surface, const Mat4& toWorld, const Rect& rect, const Rect& uv, Color32 color);
  // Room for `count` vertices, to be filled at once; `triangles` counts from the first of them.
  std::span<Vertex> AddTriangles(const Surface& surface, size_t count, std::span<const uint16_t> triangles);
  void AddTriangles(const Surface& surface, std::span<const Vertex> source, std::span<const uint16_t> triangles);
  // Draws a renderer here, with its own properties. For the parent of one that is DrawnByParent.
  void AddRenderer(Renderer& renderer);

  // Until PopClip, only the upright box on screen around these corners is drawn. Clips nest.
  void PushClip(const std::array<Vec3, 4>& worldCorners);
  void PopClip();

  // What is added between BeginMask and EndMask is not shown: it is the mask's shape. Until PopMask only what lies
  // inside that shape (or outside, if inverted) is drawn. Masks nest.
  void BeginMask(bool inverted = false, float alphaCutoff = 0.5f);
  void EndMask();
  void PopMask();

  // For the passes and the device.
  void Reset(const View& newView);
  // Joins batches that are alike wherever that changes no pixel. Nothing may be added afterwards.
  void JoinBatches();
  void BeginSpriteMasks();
  void SetSpriteMaskCutoff(float alphaCutoff) { state.alphaClip = alphaCutoff; }
  void EndSpriteMasks();
  void SetMaskInteraction(MaskInteraction value) { state.spriteMask = value; }
  std::span<const Vertex> Vertices() const { return {vertices.data(), vertexCount}; }
  std::span<const uint32_t> Indices() const { return {indices.data(), indexCount}; }
  std::span<const Batch> Batches() const { return batches; }
  // The vertices that a batch's triangles use. Good until the batches are joined.
  std::span<const Vertex> VerticesOf(const Batch& batch) const;
  // For the device, before the batches are joined: the batch at `index` draws with `surface` from now on, from a
  // texture that holds its old one at `uvCorner` with `uvSize`, both as fractions of the new one.
  void MoveOntoTexture(size_t index, const Surface& surface, Vec2 uvCorner, Vec2 uvSize);

 private:
  struct Mask {
    size_t firstVertex = 0;
    bool inverted = false;
    PixelBox area{0};  // all that the mask has changed in the stencil
  };

  std::span<Vertex> GrowVertices(size_t count);
  uint32_t* GrowIndices(const Surface& surface, size_t count);
  // After GrowIndices of at least one index: the vertices from `lowest` to `highest` are used by the latest batch.
  void UseVertices(size_t lowest, size_t highest);
  PixelBox WholeView() const { return PixelBox(0, 0, view.pixelSize); }
  PixelBox BoxOfVertices(size_t first) const;
  void ChangeStencil(StencilOp op, uint8_t depth, PixelBox area);

  View view;
  State state;
  std::vector<Vertex> vertices;  // these two only grow, so that a frame initialises nothing twice
  std::vector<uint32_t> indices;
  std::vector<uint32_t> spareIndices;
  size_t vertexCount = 0;
  size_t indexCount = 0;
  std::vector<Batch> batches;
  std::vector<std::optional<PixelBox>> outerClips;
  std::vector<Mask> masks;
  std::optional<Mask> spriteMasks;
};
