#pragma once

#include <vector>

#include "game/progression/christmas/ChristmasGiftsManagerBase.h"

// The cat room's part in Christmas: the decorations of the days that have been opened. The snow and the lights take
// the place of some of the room's own things, which then go.
class CatRoomChristmasEventController : public ChristmasGiftsManagerBase {
 protected:
  void SpawnChristmasDecoration(const ChristmasDecorationGiftData& data) override;

 private:
  std::vector<Ref<GameObject>> hiddenBackgroundObjects;
  DESIGNER_FIELDS(CatRoomChristmasEventController, ChristmasGiftsManagerBase, hiddenBackgroundObjects)
};
