#pragma once

#include <vector>

#include "game/progression/christmas/ChristmasGiftDataBase.h"
#include "game/rooms/items/ToyTypes.h"

// Something that stays up in the house until the event ends.
class ChristmasDecorationGiftData : public ChristmasGiftDataBase {
 public:
  std::string templateName;
  // These put on their Christmas look.
  std::vector<BeachUnlockableItemType> affectedBeachToys;
  std::vector<SpecialUnlockableItems> affectedSpecialItems;
  DESIGNER_FIELDS(ChristmasDecorationGiftData, ChristmasGiftDataBase, templateName, affectedBeachToys,
                  affectedSpecialItems)
};

class ChristmasCoinsGiftData : public ChristmasGiftDataBase {
 public:
  int amount = 0;
  DESIGNER_FIELDS(ChristmasCoinsGiftData, ChristmasGiftDataBase, amount)
};

// The egg of the event's creature, which follows the last day.
class ChristmasEggGiftData : public ChristmasGiftDataBase {
  DESIGNER_FIELDS(ChristmasEggGiftData, ChristmasGiftDataBase)
};
