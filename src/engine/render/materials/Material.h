#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/base/Enum.h"
#include "engine/render/materials/MaterialProperties.h"
#include "engine/render/materials/Shader.h"

// Opaque replaces what is behind it, alpha included.
NAMED_ENUM(BlendMode, Alpha, Additive, Multiply, Screen, Opaque)

// How a surface is drawn: a shader (none: the texture times the tint), its properties and how it meets what is behind.
// A loaded material is shared by all who use it; change a Copy.
class Material : public Resource {
 public:
  static Asset<Material> Create(Asset<Shader> shader = {});
  Asset<Material> Copy() const;

  // A property that nobody has set reads as the shader's default, or else as 0, white or none.
  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { properties.SetFloat(name, value); }
  int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
  void SetInt(const std::string& name, int value) { properties.SetInt(name, value); }
  Color GetColor(const std::string& name = COLOR_PROPERTY) const;
  void SetColor(const std::string& name, Color value) { properties.SetColor(name, value); }
  void SetVector(const std::string& name, Vec4 value) { properties.SetVector(name, value); }
  Asset<Texture> GetTexture(const std::string& name) const;
  void SetTexture(const std::string& name, Asset<Texture> value) { properties.SetTexture(name, std::move(value)); }
  // Used where the geometry brings no texture of its own, as a mesh does not.
  Asset<Texture> MainTexture() const { return GetTexture(MAIN_TEXTURE_PROPERTY); }
  void SetMainTexture(Asset<Texture> value) { SetTexture(MAIN_TEXTURE_PROPERTY, std::move(value)); }
  // Both reach the shader as `uniform vec4 <name>_ST`: the scale in xy, the offset in zw.
  void SetTextureScale(const std::string& name, Vec2 scale);
  void SetTextureOffset(const std::string& name, Vec2 offset);

  // Draws the texture as no material would. Such a one is there only to tell surfaces apart, as each piece of clothing
  // has one.
  bool IsPlain() const;

  std::optional<Vec4> FindValue(const std::string& name) const;
  const Asset<Texture>* FindTexture(const std::string& name) const;

  OptionalAsset<Shader> shader;
  MaterialProperties properties;
  BlendMode blend = BlendMode::Alpha;
  bool depthWrite = false;  // leaves its depth behind, for surfaces that test it
  bool depthTest = false;   // hidden where a nearer surface has written its depth
  float alphaClip = 0;      // pixels with less alpha than this are not drawn at all

 private:
  DESIGNER_FIELDS(Material, Resource, shader, properties, blend, depthWrite, depthTest, alphaClip)
};
