#pragma once

#include <string>

#include "engine/render/sprites/Sprite.h"

// In the order of the advent calendar's days.
NAMED_ENUM(ChristmasGiftTypes, Tree, TreeToys, Coins5, Snow, Coins10, Wreaths, Coins15, TreeStar, Lights, Coins20,
           CustomDecorations, Garlands, GarlandsDecorations, Coins25, ConsumableGiftBalloons, ConsumableGiftPluskie,
           ConsumableGiftSnowman, ConsumableGiftPenguins, Coins30, ConsumableGiftBall, Coins35, ConsumableGiftBoombox,
           Coins40, Egg)

// What a calendar cell shows while it is locked.
NAMED_ENUM(ChristmasGiftIconTypes, Tree, GiftBox, Coins, Clothes, Egg)

// What lies behind one door of the advent calendar.
class ChristmasGiftDataBase : public Resource {
 public:
  std::string giftName;
  ChristmasGiftTypes giftType = ChristmasGiftTypes::Tree;
  ChristmasGiftIconTypes iconType = ChristmasGiftIconTypes::Tree;
  Asset<Sprite> giftIcon;
  DESIGNER_FIELDS(ChristmasGiftDataBase, Resource, giftName, giftType, iconType, giftIcon)
};
