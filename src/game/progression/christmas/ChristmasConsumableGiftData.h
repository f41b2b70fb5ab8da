#pragma once

#include "game/progression/christmas/ChristmasGiftDataBase.h"

// Skins of the box that such a gift comes out of.
NAMED_ENUM(ConsumableGiftSkins, redBox, purpleBox, blueBox)

// A gift of the calendar that waits in the items panel until a creature unwraps it.
class ChristmasConsumableGiftData : public ChristmasGiftDataBase {
 public:
  ConsumableGiftSkins skin = ConsumableGiftSkins::redBox;
  Asset<Sprite> itemIcon;
  DESIGNER_FIELDS(ChristmasConsumableGiftData, ChristmasGiftDataBase, skin, itemIcon)
};
