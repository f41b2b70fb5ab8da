/*
 * Builds and measures meshes, and refuses loaded ones whose triangles are broken.
 */
#include "engine/render/meshes/Mesh.h"

#include <algorithm>

REGISTER(Mesh)

Asset<Mesh> Mesh::Create() { return Asset<Mesh>::Make(); }

Asset<Mesh> Mesh::Quad(const Rect& rect) {
  Asset<Mesh> mesh = Create();
  mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // Each uv also places its corner: in the default rectangle (0, 1) becomes (-0.5, 0.5, 0).
  for (Vec2 uv : mesh->uvs) mesh->vertices.emplace_back(rect.Min() + uv * rect.Size(), 0);
  mesh->triangles = {0, 1, 2, 2, 3, 0};
  return mesh;
}

Bounds Mesh::LocalBounds() const {
  if (vertices.empty()) return {};
  // Starts from a vertex, since an empty box at the origin would wrongly take in the origin.
  Bounds bounds{vertices.front(), vertices.front()};
  for (Vec3 vertex : vertices) bounds.Encapsulate(vertex);
  return bounds;
}

bool Mesh::IsValid() const {
  return triangles.size() % 3 == 0 &&
         std::all_of(triangles.begin(), triangles.end(), [&](uint16_t corner) { return corner < vertices.size(); });
}

void Mesh::OnLoaded() {
  if (!IsValid()) throw BadContent("triangles must list three of the mesh's vertices each");
}
