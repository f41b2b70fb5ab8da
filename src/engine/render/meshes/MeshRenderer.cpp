/*
 * Puts world-space geometry in the draw list: the mesh's vertices moved by the object's matrix, or
 * a unit quad when no mesh is set. Bounds follow the same choice.
 */
#include "engine/render/meshes/MeshRenderer.h"

#include <stdexcept>

REGISTER(MeshRenderer)

namespace {

constexpr Rect UNIT_QUAD{-0.5f, -0.5f, 1, 1};
constexpr Color32 WHITE{255, 255, 255, 255};

}  // namespace

Bounds MeshRenderer::WorldBounds() const {
  const Mat4& toWorld = Object().WorldMatrix();
  return mesh ? TransformedBounds(toWorld, mesh->LocalBounds()) : TransformedBounds(toWorld, UNIT_QUAD);
}

void MeshRenderer::Draw(DrawList& list) {
  const Mat4& toWorld = Object().WorldMatrix();
  const Surface surface{.material = material.Get()};
  if (!mesh) return list.AddQuad(surface, toWorld, UNIT_QUAD, {0, 0, 1, 1}, WHITE);
  if (!mesh->IsValid()) throw std::logic_error("The mesh's triangles do not fit its vertices");

  const Mesh& source = *mesh;
  // The triangles go in as they are, so their indices must have been checked above.
  const std::span<Vertex> out = list.AddTriangles(surface, source.vertices.size(), source.triangles);
  for (size_t i = 0; i < out.size(); ++i) {
    // With 4 vertices and 2 uvs, the last two get (0, 0); missing colours become white.
    out[i] = {Vec3(toWorld * Vec4(source.vertices[i], 1)), i < source.uvs.size() ? source.uvs[i] : Vec2(0),
              i < source.colors.size() ? Color32(source.colors[i]) : WHITE};
  }
}
