#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/meshes/Mesh.h"

// Shows a mesh with its material. Without a mesh it shows a quad of one unit.
class MeshRenderer : public Renderer {
 public:
  const Asset<Mesh>& GetMesh() const { return mesh; }
  void SetMesh(Asset<Mesh> value) { mesh = std::move(value); }

  void Draw(DrawList& list) override;
  Bounds WorldBounds() const override;

 private:
  OptionalAsset<Mesh> mesh;
  DESIGNER_FIELDS(MeshRenderer, Renderer, mesh)
};
