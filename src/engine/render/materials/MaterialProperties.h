#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/maths/Color.h"
#include "engine/render/sprites/Sprite.h"

constexpr const char* MAIN_TEXTURE_PROPERTY = "_MainTex";
constexpr const char* COLOR_PROPERTY = "_Color";
constexpr const char* TILING_SUFFIX = "_ST";
inline const Vec4 NO_TILING{1, 1, 0, 0};

// Values for a shader's uniforms, by name. A renderer's own properties hold over its material's, and those over the
// shader's defaults.
struct MaterialProperties {
  OrderedMap<std::string, float> floats{};  // also for int uniforms
  OrderedMap<std::string, Color> colors{};
  OrderedMap<std::string, Vec4> vectors{};
  OrderedMap<std::string, Asset<Texture>> textures{};
  OrderedMap<std::string, Asset<Sprite>> pictures{};  // lets content give a sheet's picture as a whole texture
  OrderedMap<std::string, Asset<Sprite>> patterns{};  // the same, but it repeats
  RECORD_FIELDS(floats, colors, vectors, textures, pictures, patterns)

  void SetFloat(const std::string& name, float value) { floats[name] = value; }
  void SetInt(const std::string& name, int value) { floats[name] = static_cast<float>(value); }
  void SetColor(const std::string& name, Color value) { colors[name] = value; }
  void SetVector(const std::string& name, Vec4 value) { vectors[name] = value; }
  // An empty asset means "none", which a shader reads as white.
  void SetTexture(const std::string& name, Asset<Texture> value) { textures[name] = std::move(value); }

  // A float as x, a colour or a vector.
  std::optional<Vec4> FindValue(const std::string& name) const;
  // Null when nothing is said about `name`; an empty asset when it is set to none.
  const Asset<Texture>* FindTexture(const std::string& name) const;
};
