/*
 * Puts boxes into the open room for the gifts on the saved list and for new ones. TryInitGifts
 * rebuilds boxes silently at room start, while the Create methods go through SpawnGiftObject,
 * which adds a sound and extends the room. A box's place is worked out from its toy or from the
 * creatures in the room; only two kinds return to their stored spot.
 */
#include "game/progression/gifts/GiftsManager.h"

#include "engine/scene/building/Template.h"
#include "game/core/audio/SoundController.h"
#include "game/core/data/RewardsData.h"
#include "game/core/data/TempDataManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/progression/gifts/GiftboxBase.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/items/ItemsDisplayBase.h"

REGISTER(GiftsManager)

namespace {

constexpr float COINS_GIFT_Z = -0.95f;

Vec3 OnFloor(float x, float z) { return {x, RoomBase::GetYFromZ(z), z}; }

RoomAreas SelectedArea() { return TempDataManager::Instance().SelectedRoom.area; }

bool IsAnyCreatureYoung() {
  using enum AnimalLifeTypes;
  const AnimalDataManager& animals = AnimalDataManager::Instance();
  return animals.GetAnimalsCount(Egg) + animals.GetAnimalsCount(Newborn) + animals.GetAnimalsCount(Baby) > 0;
}

// Books the gift to the open room and stores x and z; y is left out because OnFloor derives it
// from z.
SharedGift NewGift(GiftboxType type, int giftIndex, Vec3 pos, RoomAreas area) {
  const RoomID room = RoomBase::Instance().RoomID();
  return std::make_shared<GiftData>(
      GiftData{.x = pos.x, .z = pos.z, .type = type, .giftIndex = giftIndex, .scene = room, .area = area});
}

// Empty when the box would give nothing.
Asset<ToyDataBase> ToyInside(const GiftData& gift, const ItemsDisplayBase& toys) {
  switch (gift.type) {
    case GiftboxType::ItemLevel:
    case GiftboxType::Beach: return toys.TryGetUnloadedAreaItemData(gift.giftIndex, gift.area);
    case GiftboxType::MatchingMachine:
      return toys.TryGetUnloadedAnimalItemData(ToyUnlockedByAnimalType::MatchingMachine);
    case GiftboxType::Wardrobe: return toys.TryGetUnloadedAnimalItemData(ToyUnlockedByAnimalType::WardrobeUnlocked);
    case GiftboxType::MakeUpMirror: return toys.TryGetUnloadedAnimalItemData(ToyUnlockedByAnimalType::MakeUpUnlocked);
    case GiftboxType::ClothesRack: return toys.TryGetUnloadedSpecialItemData(SpecialUnlockableItems::DemaskingMachine);
    case GiftboxType::Kitchen: return toys.TryGetSpecialItemData(SpecialUnlockableItems::Kitchen);
    case GiftboxType::BeachBed: return toys.TryGetSpecialItemData(SpecialUnlockableItems::BeachBed);
    default: return nullptr;
  }
}

}  // namespace

void GiftsManager::OnLoaded() {
  // TemplateFor does a binary search over these thresholds, which needs them in ascending order.
  std::ranges::stable_sort(coinBoxes, {}, &ProgressiveCoinBoxData::minCoinsAmount);
  // A first threshold of 0 guarantees that every amount from 0 up has a box.
  if (coinBoxes.empty() || coinBoxes.front().minCoinsAmount != 0) throw BadContent("coinBoxes must begin at 0 coins");
}

bool GiftsManager::TryInitGifts(const ItemsDisplayBase& itemsDisplay, float& lastGiftX) {
  // NaN tells the caller that no placed gift qualifies. It compares unequal even to itself, so it
  // has to be tested with isnan.
  lastGiftX = std::numeric_limits<float>::quiet_NaN();
  bool isAnyPlaced = false;
  for (const SharedGift& gift : GiftsDataManager::Instance().Gifts()) {
    const std::optional<Vec3> pos = SavedGiftPos(*gift, itemsDisplay);
    if (!pos) continue;
    PlaceBox(gift, *pos);
    isAnyPlaced = true;
    // The last qualifying gift wins. Boxes in other areas are placed too, but do not set this
    // position.
    if (gift->type == GiftboxType::Coins || gift->area == SelectedArea()) lastGiftX = pos->x;
  }
  return isAnyPlaced;
}

std::optional<Vec3> GiftsManager::SavedGiftPos(const GiftData& gift, const ItemsDisplayBase& itemsDisplay) const {
  // Comes before the room check, so the coin box shows up in whichever room is open.
  if (gift.type == GiftboxType::Coins) return GetCoinsGiftPos();
  if (gift.scene != RoomBase::Instance().RoomID()) return std::nullopt;
  const Asset<ToyDataBase> toy = ToyInside(gift, itemsDisplay);
  // A gift that would give nothing gets no box, but its record stays on the list.
  if (!toy) return std::nullopt;
  const bool keepsItsSpot = gift.type == GiftboxType::Kitchen || gift.type == GiftboxType::BeachBed;
  return keepsItsSpot ? OnFloor(gift.x, gift.z) : GetItemLevelGiftPos(*toy);
}

void GiftsManager::CreateCoinsGift(int coins) {
  const auto [record, isNew] = GiftsDataManager::Instance().AddOrIncreaseCoinsGift(coins);
  // Nothing is spawned when the coins were held back, where the record is null, or when they
  // joined a waiting gift.
  if (isNew) SpawnGiftObject(record, GetCoinsGiftPos());
}

void GiftsManager::CreateGiftWithDailyReward() { CreateCoinsGift(rewardsData->giftBoxNoAdsCoins); }

int GiftsManager::HatchReward() const { return rewardsData->eggHatchRewardCoins; }

void GiftsManager::CreateGift(GiftboxType type, const ToyDataBase& data, RoomAreas area, bool saveData) {
  GiftsDataManager& gifts = GiftsDataManager::Instance();
  const Vec3 pos = GetItemLevelGiftPos(data);
  // The counter already points at the next toy, so the current one is a step back: at 5 this gift
  // gets index 4.
  const SharedGift gift = NewGift(type, gifts.LevelGiftIndex() - 1, pos, area);
  gifts.AddGift(gift);
  SpawnGiftObject(gift, pos);
  if (saveData) gifts.SaveGifts();
}

bool GiftsManager::TrySpawnGift(GiftboxType type, const ToyDataBase& data, RoomAreas area) {
  // Toys of the ItemLevel kind may pile up; of any other kind only one gift may wait at a time.
  if (type != GiftboxType::ItemLevel && !GiftsDataManager::Instance().GetGiftDataOfType(type).empty()) return false;
  // The list is left unsaved, so the new gift lasts beyond this session only once something calls
  // SaveGifts.
  CreateGift(type, data, area, false);
  return true;
}

void GiftsManager::CreateItemLevelGift(const ToyDataBase& itemData, int toyGiftIndex, RoomAreas area) {
  const Vec3 pos = GetItemLevelGiftPos(itemData);
  // This record is not added to the list. When its box opens, Claim goes by contents and removes a
  // listed gift that holds the same.
  SpawnGiftObject(NewGift(GiftboxType::ItemLevel, toyGiftIndex, pos, area), pos);
}

// Eggs and newborns lie in the middle of the room.
Vec3 GiftsManager::GetCoinsGiftPos() const {
  // The condition covers both tests: young creatures or the beach move the box aside, otherwise it
  // lies at x = 0.
  return OnFloor(IsAnyCreatureYoung() || SelectedArea() == RoomAreas::Beach ? coinsGiftPositionX : 0, COINS_GIFT_Z);
}

Vec3 GiftsManager::GetItemLevelGiftPos(const ToyDataBase& toyData) {
  const Vec3 toy = toyData.ToyPosition();
  // The seasonal offset is added after the floor height is found, so it can lift the box off the
  // floor line.
  return OnFloor(toy.x + toyData.GiftXOffset(), toy.z + toyData.GiftZOffset()) + toyData.SeasonalOffset();
}

Asset<Template> GiftsManager::TemplateFor(const GiftData& gift) const {
  if (gift.type != GiftboxType::Coins) return giftbox.Load();
  // Finds the first box whose threshold lies above the amount; the one before it fits. With
  // thresholds 0, 50 and 200, 49 coins give the first box and 50 the second. A negative amount
  // counts as 0.
  const auto tooGrand =
      std::ranges::upper_bound(coinBoxes, std::max(0, gift.coinAmount), {}, &ProgressiveCoinBoxData::minCoinsAmount);
  return std::prev(tooGrand)->box.Load();
}

void GiftsManager::PlaceBox(const SharedGift& gift, Vec3 pos) const {
  const Placement placement{.parent = RoomBase::Instance().GameParent(), .position = pos};
  const Ref<GiftboxBase> box = Instantiate<GiftboxBase>(TemplateFor(*gift), placement);
  // Has to happen before the box starts, since its start reads the gift to choose a look.
  box->SetGift(gift);
  // Lets GetGiftsMinMax find the box, so PlaceBox comes before ExtendRoom in SpawnGiftObject.
  gift->go = box->Object();
}

void GiftsManager::SpawnGiftObject(const SharedGift& gift, Vec3 pos) const {
  PlaceBox(gift, pos);
  SoundController::Instance().PlayInteractionSound(InteractionSounds::GiftAppear);
  RoomBase::Instance().ExtendRoom(false);
}
