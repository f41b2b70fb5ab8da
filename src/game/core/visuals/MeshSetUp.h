#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Component.h"

class MeshRenderer;

// Gives a mesh renderer a quad with corners of the designer's choosing.
class CustomMeshFilter : public Component {
 private:
  void OnLoaded() override;
  void OnStart() override;

  Ref<MeshRenderer> meshFilter;
  std::array<Vec3, 4> verts{};
  std::array<Vec2, 4> uvs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  std::array<uint16_t, 6> tris{0, 1, 2, 0, 2, 3};
  DESIGNER_FIELDS(CustomMeshFilter, Component, meshFilter, verts, uvs, tris)
};

// Sets the sorting order of the renderer on its object as the scene starts.
class MeshRenderedLayer : public Component {
 private:
  void OnStart() override;

  int orderInLayer = 0;
  DESIGNER_FIELDS(MeshRenderedLayer, Component, orderInLayer)
};
