#pragma once

#include "engine/render/materials/Material.h"
#include "engine/render/sprites/Sprite.h"

// For pictures that are no longer shown. Harmless when the asset is empty or still in use.
namespace ResourcesManagementHelper {

inline void UnloadSprite(const Asset<Sprite>& sprite) {
  if (sprite) Resources::Unload(sprite->GetTexture());
  Resources::Unload(sprite);
}

inline void UnloadMaterial(const Asset<Material>& material) {
  if (material) Resources::Unload(material->MainTexture());
  Resources::Unload(material);
}

}  // namespace ResourcesManagementHelper
