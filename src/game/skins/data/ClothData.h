#pragma once

#include <vector>

#include "engine/render/sprites/Sprite.h"
#include "game/activities/ClothType.h"
#include "game/activities/dressup/ClothStyleType.h"

// Everything that is listed may be worn for nothing. A Special item is listed only once the game has unlocked it.
NAMED_ENUM(ClothUnlockType, Unlocked, Coins, Ad, Special)
NAMED_ENUM(DressUpType, RegularDressup, BeachDressup)

// One piece of clothing. Its asset's name is its key everywhere, the saved data included, and is unique among clothes.
class ClothData : public Resource {
 public:
  void OnLoaded() override;

  ClothType Type() const { return clothType; }
  // In pixels.
  Vec2 GetIconSize() const { return icon->PixelSize(); }

  ClothType clothType = ClothType::Bow;
  std::vector<Asset<Sprite>> clothParts;  // one for each of its type's attachments, in their order
  int price = 0;
  ClothUnlockType unlockType = ClothUnlockType::Unlocked;
  ClothStyleType style = ClothStyleType::Boy;
  DressUpType dressUpType = DressUpType::RegularDressup;

  // How the wardrobe lists it.
  bool isRemoveEntry = false;  // no item, but the button that takes clothes off
  Asset<Sprite> icon;
  float cellHeightInScroll = 0;
  bool useIconShadow = false;
  Vec2 shadowOffset{0, 0};
  Vec2 shadowScale{1, 1};
  int iconCustomMaxSize = 0;  // the side of the square that the icon is fitted into; 0 is the panel's own
  float shadowRotation = 0;
  float iconOffsetY = 0;
  float iconOffsetX = 0;
  float buttonOffsetY = 0;
  float notificationY = 60;
  float notificationX = 110;
  int order = 0;
  DESIGNER_FIELDS(ClothData, Resource, clothType, clothParts, price, unlockType, style, dressUpType, isRemoveEntry,
                  icon, cellHeightInScroll, useIconShadow, shadowOffset, shadowScale, iconCustomMaxSize, shadowRotation,
                  iconOffsetY, iconOffsetX, buttonOffsetY, notificationY, notificationX, order)
};

// Clothes that are put on together. Its asset's name is unique among sets, and also names its badge.
class ClothSetData : public Resource {
 public:
  // Takes over how the entry is listed, as the sets' remove button does from the clothes'.
  void InitFromClothData(const ClothData& data);

  std::vector<Asset<ClothData>> setParts;
  ClothStyleType style = ClothStyleType::Boy;
  bool isRemoveEntry = false;
  Asset<Sprite> icon;
  float cellHeightInScroll = 0;
  float notificationY = 60;
  float maxIconSize = 0;  // the height that the icon is scaled to
  int order = 0;
  DESIGNER_FIELDS(ClothSetData, Resource, setParts, style, isRemoveEntry, icon, cellHeightInScroll, notificationY,
                  maxIconSize, order)
};
