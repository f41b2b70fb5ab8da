#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/maths/Color.h"
#include "engine/base/maths/Math.h"

// Triangles in local units. Change the arrays freely: they are read whenever the mesh is drawn.
class Mesh : public Resource {
 public:
  static Asset<Mesh> Create();
  // Facing the camera, with the whole texture on it.
  static Asset<Mesh> Quad(const Rect& rect = {-0.5f, -0.5f, 1, 1});

  Bounds LocalBounds() const;
  // Whether the triangles are whole and name only vertices that exist.
  bool IsValid() const;
  void OnLoaded() override;

  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;      // missing ones are (0, 0)
  std::vector<Color> colors;  // missing ones are white
  std::vector<uint16_t> triangles;

 private:
  DESIGNER_FIELDS(Mesh, Resource, vertices, uvs, colors, triangles)
};
