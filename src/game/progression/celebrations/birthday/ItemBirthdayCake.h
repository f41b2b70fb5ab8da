#pragma once

#include "game/rooms/hud/panel/ItemCelebration.h"

// The cake in the items panel. Whoever gets it has a birthday.
class ItemBirthdayCake : public ItemCelebration {
  bool TryStartCelebration(AnimalBehaviour& guest) override;
  DESIGNER_FIELDS(ItemBirthdayCake, ItemCelebration)
};
