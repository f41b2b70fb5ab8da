/*
 * Builds a mesh from the designer's corners, and sets a renderer's sorting order, both once at the
 * start.
 */
#include "game/core/visuals/MeshSetUp.h"

#include <algorithm>

#include "engine/render/meshes/MeshRenderer.h"

REGISTER(CustomMeshFilter)
REGISTER(MeshRenderedLayer)

void CustomMeshFilter::OnLoaded() {
  // Checks the largest index alone, which covers the rest: with four corners, 3 is the highest
  // allowed.
  if (std::ranges::max(tris) >= verts.size()) throw BadContent("tris names a corner that does not exist");
}

void CustomMeshFilter::OnStart() {
  const Asset<Mesh> mesh = Mesh::Create();
  mesh->vertices.assign(verts.begin(), verts.end());
  mesh->uvs.assign(uvs.begin(), uvs.end());
  mesh->triangles.assign(tris.begin(), tris.end());
  meshFilter->SetMesh(mesh);
}

void MeshRenderedLayer::OnStart() { GetComponent<Renderer>()->SetSortingOrder(orderInLayer); }
