#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/render/sprites/Sprite.h"

// One mask or sticker of the panels. Every one is free here: the price and the ad flag are kept but never asked.
struct MaskItemData {
  int Id() const { return id; }
  const Asset<Sprite>& ObjectSprite() const { return sprite; }
  bool IsLockedWithAd() const { return adLocked; }
  int Price() const { return coinPrice; }
  float YOffset() const { return yOffsetInScroll; }
  float ScaleMultiplier() const { return scaleMultInScroll; }

  int id = 0;
  Asset<Sprite> sprite;
  bool adLocked = false;
  int coinPrice = 0;
  float yOffsetInScroll = 0;
  float scaleMultInScroll = 1;
  bool IsUnlocked = false;  // While the scene is open.
};

struct MaskData : MaskItemData {
  RECORD_FIELDS(id, sprite, adLocked, coinPrice, yOffsetInScroll, scaleMultInScroll)
};

struct StickerData : MaskItemData {
  float ScaleMultInScene() const { return scaleMultInScene; }

  float scaleMultInScene = 0.75f;
  bool Flipped = false;  // New stamps are mirrored. While the scene is open.
  RECORD_FIELDS(id, sprite, adLocked, coinPrice, yOffsetInScroll, scaleMultInScroll, scaleMultInScene)
};

class MasksData : public Resource {
 public:
  std::vector<MaskData>& Masks() { return masks; }
  void OnLoaded() override;

 private:
  std::vector<MaskData> masks;
  DESIGNER_FIELDS(MasksData, Resource, masks)
};

class StickersData : public Resource {
 public:
  std::vector<StickerData>& Stickers() { return stickers; }
  void OnLoaded() override;

 private:
  std::vector<StickerData> stickers;
  DESIGNER_FIELDS(StickersData, Resource, stickers)
};
