#pragma once

#include "game/progression/christmas/ChristmasConsumableGiftData.h"
#include "game/rooms/hud/panel/ItemCelebration.h"

class Image;

// A present from the advent calendar, waiting in the panel for a creature to unwrap it.
class ItemConsumableGift : public ItemCelebration {
 public:
  void SetData(const Asset<ChristmasConsumableGiftData>& record);

 private:
  bool TryStartCelebration(AnimalBehaviour& guest) override;

  Ref<Image> giftImage;

  Asset<ChristmasConsumableGiftData> data;
  DESIGNER_FIELDS(ItemConsumableGift, ItemCelebration, giftImage)
};
