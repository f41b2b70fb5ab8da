#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/render/materials/MaterialProperties.h"

struct GpuProgram;

// GLSL ES 3.00 that defines `vec4 Shade()`, the premultiplied colour of a pixel. It may use `uv`, `tint` (the vertex
// colour times _Color, premultiplied), `world`, `_MainTex`, `_Time`, `PictureUv()`, `ScreenUv()` and uniforms of its
// own, which a material sets by name. docs/rendering.md has examples.
class Shader : public Resource {
 public:
  // A shader that samples this gets a copy of what has been painted so far.
  static constexpr std::string_view GRAB_PROPERTY = "_GrabBlurTexture";

  static Asset<Shader> Create(std::string fragment, MaterialProperties defaults = {});

  const std::string& Fragment() const { return fragment; }
  const MaterialProperties& Defaults() const { return defaults; }
  // Whether it samples a copy of what has been painted so far, and so may depend on any pixel of the target.
  bool ReadsWhatIsBehind() const;

 private:
  friend class GlPrograms;

  std::string fragment;
  MaterialProperties defaults;
  mutable std::shared_ptr<GpuProgram> programs[2];  // without and with alpha clipping
  DESIGNER_FIELDS(Shader, Resource, fragment, defaults)
};
