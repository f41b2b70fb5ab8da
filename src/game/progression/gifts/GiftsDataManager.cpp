/*
 * Keeps the list of waiting gifts and writes it to the saved data as JSON. Records are shared
 * pointers, so a change to one is seen by its box and by a popup that holds it. Changing the list
 * and saving it are separate steps for toys, while coins and removals save at once.
 */
#include "game/progression/gifts/GiftsDataManager.h"

#include "game/rooms/core/RoomBase.h"

namespace {

constexpr const char* GIFT_LIST_KEY = "GiftList";
constexpr const char* FIRST_MASK_KEY = "FirstMask";
constexpr const char* HELD_COINS_KEY = "CollectedRewardCoins";

struct GiftList {
  std::vector<GiftData> list;
  RECORD_FIELDS(list)
};

// The position stays at 0, since coin boxes are placed without it. With no room open, the gift is
// booked to the main room.
SharedGift NewCoinsGift(int coins) {
  const Ref<RoomBase> room = RoomBase::Current();
  return std::make_shared<GiftData>(GiftData{.coinAmount = coins, .scene = room ? room->RoomID() : RoomID::Main});
}

}  // namespace

GiftsDataManager::GiftsDataManager() {
  const GiftList saved = SavedDataHelper::GetFromJson<GiftList>(GIFT_LIST_KEY);
  for (const GiftData& gift : saved.list) AddGift(std::make_shared<GiftData>(gift));

  if (const int held = SavedData::GetInt(HELD_COINS_KEY); held > 0) {
    // Cleared first, because AddOrIncreaseCoinsGift adds held coins itself: 5 held coins would
    // otherwise become 10.
    SavedData::SetInt(HELD_COINS_KEY, 0);
    AddOrIncreaseCoinsGift(held, true);
  }
}

std::vector<SharedGift> GiftsDataManager::GetGiftDataOfType(GiftboxType type) const {
  std::vector<SharedGift> found = gifts;
  std::erase_if(found, [&](const SharedGift& gift) { return gift->type != type; });
  return found;
}

Vec2 GiftsDataManager::GetGiftsMinMax() const {
  Vec2 span = RoomBase::Instance().InitialRoomWidth();
  for (const SharedGift& gift : gifts) {
    // Gifts without a box in the open room do not widen it.
    if (!gift->go) continue;
    const float x = gift->go->Position().x;
    span = {std::min(span.x, x), std::max(span.y, x)};
  }
  return span;
}

GiftsDataManager& GiftsDataManager::AddGift(SharedGift newGift) {
  gifts.push_back(std::move(newGift));
  return *this;
}

GiftsDataManager& GiftsDataManager::AddLevelItemGift(int giftIndex, RoomID giftRoom, RoomAreas area) {
  const GiftData gift{
      .type = area == RoomAreas::Beach && giftIndex > 0 ? GiftboxType::Beach : GiftboxType::ItemLevel,
      .giftIndex = giftRoom == RoomID::Main ? LevelGiftIndex() : giftIndex,
      .scene = giftRoom,
      .area = area,
  };
  // The counter moves on to the following toy: a gift given index 4 leaves it at 5.
  if (giftRoom == RoomID::Main && area == RoomAreas::Room) SetLevelGiftIndex(LevelGiftIndex() + 1);
  return AddGift(std::make_shared<GiftData>(gift));
}

GiftsDataManager::CoinsGift GiftsDataManager::AddOrIncreaseCoinsGift(int coins, bool forceShow) {
  if (const std::vector<SharedGift> waiting = GetGiftDataOfType(GiftboxType::Coins); !waiting.empty()) {
    // The found vector is a copy, but its pointers lead to the listed records, so this changes the
    // real gift.
    waiting.front()->coinAmount += coins;
    SaveGifts();
    return {waiting.front(), false};
  }

  const int held = std::max(0, SavedData::GetInt(HELD_COINS_KEY));
  // A first reward of 5 is only held; a following one of 7 then makes a gift of 12.
  if (held == 0 && !forceShow) {
    SavedData::SetInt(HELD_COINS_KEY, coins);
    return {};
  }
  SavedData::SetInt(HELD_COINS_KEY, 0);
  AddGift(NewCoinsGift(coins + held)).SaveGifts();
  return {gifts.back(), true};
}

void GiftsDataManager::TryAddMaskBonusCoins(int coins) {
  // A missing key counts as 1, so a new player still has the bonus to come.
  const bool firstMask = SavedData::GetInt(FIRST_MASK_KEY, 1) == 1;
  if (!firstMask) return;
  SavedData::SetInt(FIRST_MASK_KEY, 0);
  AddOrIncreaseCoinsGift(coins);
}

void GiftsDataManager::RemoveGiftAndSave(const GiftData& giftData) {
  // Scores 0 for different contents, 1 for the same contents, 2 if the room and area match too,
  // and 3 for the very same record. On a tie max_element keeps the earliest gift.
  const auto likeness = [&](const SharedGift& gift) {
    if (!gift->HoldsSameAs(giftData)) return 0;
    return 1 + (gift->Destination() == giftData.Destination()) + (gift.get() == &giftData);
  };
  const auto best = std::max_element(
      gifts.begin(), gifts.end(), [&](const SharedGift& a, const SharedGift& b) { return likeness(a) < likeness(b); });
  // Covers an empty list as well as one in which nothing matches; the list is then neither changed
  // nor saved.
  if (best == gifts.end() || likeness(*best) == 0) return;
  gifts.erase(best);
  SaveGifts();
}

void GiftsDataManager::SaveGifts() const {
  GiftList saved;
  for (const SharedGift& gift : gifts) saved.list.push_back(*gift);
  SavedDataHelper::SetAsJson(GIFT_LIST_KEY, saved);
}

void GiftsDataManager::ClearGifts() {
  gifts.clear();
  SaveGifts();
}
