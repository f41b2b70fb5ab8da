#pragma once

#include <vector>

#include "game/progression/christmas/ChristmasConsumableGiftData.h"

// The calendar's gifts that have been received and not yet unwrapped. There is one for each visit of a room.
class ChristmasConsumableGiftsDataManager : public Tracked {
 public:
  using Records = std::vector<Asset<ChristmasConsumableGiftData>>;

  // Keeps those of the records that the player holds.
  explicit ChristmasConsumableGiftsDataManager(const Records& allGifts);

  // The items panel offers the last. A new gift takes the place of the one that was last used up.
  Records GiftsData() const;

  // Nothing happens when it is held already.
  void UnlockGift(const Asset<ChristmasConsumableGiftData>& data);
  void ConsumeGift(ChristmasGiftTypes type);
  // Lets go of the records; what is saved stays.
  void ClearGiftsData();

 private:
  void Keep(const Asset<ChristmasConsumableGiftData>& data);

  Records places;  // Empty where a gift was used up.
  std::vector<size_t> freedPlaces;
};
