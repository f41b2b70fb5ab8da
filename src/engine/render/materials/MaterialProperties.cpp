/*
 * Looks a name up in one map after another, so the first map that has it hides the rest.
 */
#include "engine/render/materials/MaterialProperties.h"

std::optional<Vec4> MaterialProperties::FindValue(const std::string& name) const {
  // A float of 3 reads as (3, 0, 0, 0).
  if (const float* number = floats.Find(name)) return Vec4(*number, 0, 0, 0);
  if (const Color* color = colors.Find(name)) return Vec4(color->r, color->g, color->b, color->a);
  if (const Vec4* vector = vectors.Find(name)) return *vector;
  return std::nullopt;
}

const Asset<Texture>* MaterialProperties::FindTexture(const std::string& name) const {
  if (const Asset<Texture>* texture = textures.Find(name)) return texture;
  if (const Asset<Sprite>* picture = pictures.Find(name)) return &(*picture)->CutOut()->GetTexture();
  const Asset<Sprite>* pattern = patterns.Find(name);
  if (!pattern) return nullptr;
  const Asset<Texture>& repeating = (*pattern)->CutOut()->GetTexture();
  // The wrap is set on the texture itself, not on a copy, so it also holds for others who draw
  // that texture.
  repeating->SetWrap(WrapMode::Repeat);
  return &repeating;
}
