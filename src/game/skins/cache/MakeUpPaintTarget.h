#pragma once

#include <vector>

#include "engine/render/materials/Material.h"
#include "engine/render/textures/RenderTexture.h"
#include "game/skins/data/SlotAttachments.h"

// A part of the face that the child can paint, as the skins see it: it is handed the material that the creature wears
// there while a tool is applied.
class MakeUpPaintTarget {
 public:
  virtual FaceDirection AreaSide() const = 0;
  virtual MakeUpSlot AreaSlot() const = 0;

  // The area gives the material its mask and its picture, and then paints into the mask.
  virtual void SetRenderTexture(Asset<RenderTexture> renderTexture, Asset<Texture> texture, Asset<Material> material,
                                MakeUpApplyMode applyMode, bool flipTexture) = 0;
  // The area fades the material in.
  virtual void SetSpineTintMaterial(Asset<Material> material, MakeUpApplyMode applyMode) = 0;

 protected:
  ~MakeUpPaintTarget() = default;
};

using MakeUpPaintTargets = OrderedMap<MakeUpType, std::vector<Ref<MakeUpPaintTarget>>>;

// The properties of the paint material.
constexpr const char* MASK_TEXTURE_PROPERTY_NAME = "_MaskTex";
constexpr const char* REPLACE_TEXTURE_PROPERTY_NAME = "_ReplaceTex";
constexpr const char* IS_FLIPPED_PROPERTY_NAME = "_IsFlipped";
