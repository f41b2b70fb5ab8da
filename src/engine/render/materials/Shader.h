#pragma once

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/render/materials/MaterialProperties.h"

struct GpuProgram;

// GLSL ES 3.00 that defines `vec4 Shade()`, the premultiplied colour of a pixel. It may use `uv`, `tint` (the vertex
// colour times _Color, premultiplied), `world`, `_MainTex`, `_Time`, `PictureUv()`, `ScreenUv()` and uniforms of its
// own, which a material sets by name. docs/rendering.md has examples.
class Shader : public Resource {
 public:
  static Asset<Shader> Create(std::string fragment, MaterialProperties defaults = {});

  const std::string& Fragment() const { return fragment; }
  const MaterialProperties& Defaults() const { return defaults; }

 private:
  friend class GlPrograms;

  std::string fragment;
  MaterialProperties defaults;
  mutable std::shared_ptr<GpuProgram> programs[2];  // without and with alpha clipping
  DESIGNER_FIELDS(Shader, Resource, fragment, defaults)
};
