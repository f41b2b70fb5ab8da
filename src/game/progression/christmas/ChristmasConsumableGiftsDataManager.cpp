/*
 * Keeps two views of the held gifts in step: the saved list of types, which decides whether a gift
 * is held, and the places, which give the order for this visit.
 */
#include "game/progression/christmas/ChristmasConsumableGiftsDataManager.h"

#include "game/progression/christmas/ChristmasEventDataManager.h"

namespace {

std::vector<ChristmasGiftTypes> HeldGifts() { return ChristmasEventDataManager::Instance().UnlockedConsumableGifts(); }

void SaveGiftsData(std::vector<ChristmasGiftTypes> held) {
  ChristmasEventDataManager::Instance().SetUnlockedConsumableGifts(std::move(held));
}

bool IsHeld(ChristmasGiftTypes type) { return std::ranges::count(HeldGifts(), type) > 0; }

}  // namespace

// The places follow the order of the records, not the order of the saved list, and begin without
// gaps.
ChristmasConsumableGiftsDataManager::ChristmasConsumableGiftsDataManager(const Records& allGifts) {
  for (const auto& data : allGifts) {
    if (IsHeld(data->giftType)) Keep(data);
  }
}

ChristmasConsumableGiftsDataManager::Records ChristmasConsumableGiftsDataManager::GiftsData() const {
  Records held = places;
  std::erase(held, nullptr);
  return held;
}

void ChristmasConsumableGiftsDataManager::UnlockGift(const Asset<ChristmasConsumableGiftData>& data) {
  if (IsHeld(data->giftType)) return;
  std::vector<ChristmasGiftTypes> held = HeldGifts();
  held.push_back(data->giftType);
  SaveGiftsData(held);
  Keep(data);
}

void ChristmasConsumableGiftsDataManager::ConsumeGift(ChristmasGiftTypes type) {
  if (!IsHeld(type)) return;
  std::vector<ChristmasGiftTypes> held = HeldGifts();
  held.erase(std::ranges::find(held, type));
  SaveGiftsData(held);
  // The place is blanked, not erased, so the others keep their positions. From A, B, C, using up B
  // leaves A, blank, C and frees place 1; a new D then gives A, D, C.
  for (size_t place = 0; place < places.size(); ++place) {
    if (!places[place] || places[place]->giftType != type) continue;
    places[place] = nullptr;
    freedPlaces.push_back(place);
  }
}

void ChristmasConsumableGiftsDataManager::ClearGiftsData() {
  places.clear();
  freedPlaces.clear();
}

// Freed places are taken from the back, so the latest to be freed is filled first. Without one,
// the gift goes to the end.
void ChristmasConsumableGiftsDataManager::Keep(const Asset<ChristmasConsumableGiftData>& data) {
  if (freedPlaces.empty()) return places.push_back(data);
  places[freedPlaces.back()] = data;
  freedPlaces.pop_back();
}
