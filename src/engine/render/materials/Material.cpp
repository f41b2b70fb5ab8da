/*
 * Looks up what a material says of a property: its own value comes first, then the shader's
 * default, and the typed getters fill in when neither has one. The setters for scale and offset go
 * through the same lookup, because both share one vector.
 */
#include "engine/render/materials/Material.h"

REGISTER(Material)

Asset<Material> Material::Create(Asset<Shader> shader) {
  auto material = Asset<Material>::Make();
  material->shader = std::move(shader);
  return material;
}

// The properties are copied, while the shader stays shared. A field added to the class must be
// added here too, or copies lose it.
Asset<Material> Material::Copy() const {
  Asset<Material> copy = Create(shader);
  copy->SetName(Name());
  copy->properties = properties;
  copy->blend = blend;
  copy->depthWrite = depthWrite;
  copy->depthTest = depthTest;
  copy->alphaClip = alphaClip;
  return copy;
}

// Textures and properties other than the tint are not looked at.
bool Material::IsPlain() const {
  return !shader && blend == BlendMode::Alpha && alphaClip == 0 && !depthTest && !depthWrite &&
         FindValue(COLOR_PROPERTY).value_or(Vec4(1)) == Vec4(1);
}

std::optional<Vec4> Material::FindValue(const std::string& name) const {
  const std::optional<Vec4> own = properties.FindValue(name);
  return own || !shader ? own : shader->Defaults().FindValue(name);
}

const Asset<Texture>* Material::FindTexture(const std::string& name) const {
  const Asset<Texture>* own = properties.FindTexture(name);
  // Tests the pointer, not the asset, so a texture set to none still hides the shader's default.
  return own || !shader ? own : shader->Defaults().FindTexture(name);
}

float Material::GetFloat(const std::string& name) const { return FindValue(name).value_or(Vec4(0)).x; }

Color Material::GetColor(const std::string& name) const {
  const Vec4 value = FindValue(name).value_or(Vec4(1));
  return {value.r, value.g, value.b, value.a};
}

Asset<Texture> Material::GetTexture(const std::string& name) const {
  const Asset<Texture>* found = FindTexture(name);
  return found ? *found : Asset<Texture>();
}

void Material::SetTextureScale(const std::string& name, Vec2 scale) {
  // Keeps the other half: scale (2, 2) on (1, 1, 0.5, 0) gives (2, 2, 0.5, 0).
  const Vec4 tiling = FindValue(name + TILING_SUFFIX).value_or(NO_TILING);
  SetVector(name + TILING_SUFFIX, Vec4(scale, tiling.z, tiling.w));
}

void Material::SetTextureOffset(const std::string& name, Vec2 offset) {
  const Vec4 tiling = FindValue(name + TILING_SUFFIX).value_or(NO_TILING);
  SetVector(name + TILING_SUFFIX, Vec4(tiling.x, tiling.y, offset));
}
