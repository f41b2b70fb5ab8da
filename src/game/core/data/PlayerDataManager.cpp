/*
 * Holds the player's progress and writes changes through to the saved data. Most values are Saved
 * members, replaced by Set or changed in place by Edit; locks and matching animals are single
 * entries under a key with an index. The constructor settles lastTime, against which the timers
 * are judged later. Timers are loaded on request, repaired at most once in a session and written
 * back.
 */
#include "game/core/data/PlayerDataManager.h"

#include <algorithm>
#include <limits>

#include "game/core/data/TempDataManager.h"
#include "game/core/util/StringExtensions.h"

namespace {

template <class Lists, class Type>
bool IsListed(const Saved<Lists>& lists, Type type, const std::string& name) {
  // Find gives null for a type that has no list yet, which counts as not listed.
  const auto* names = lists->Find(type);
  return names && std::ranges::count(*names, name) > 0;
}

template <class Lists, class Type>
void AddToList(Saved<Lists>& lists, Type type, const std::string& name) {
  // Keeps each name once, and makes no edit when there is nothing to add. The first name of a type
  // creates its list.
  if (!IsListed(lists, type, name)) lists.Edit([&](Lists& all) { all[type].push_back(name); });
}

template <class Outfit>
void SetOutfit(Saved<OrderedMap<AnimalTypes, Outfit>>& outfits, AnimalTypes animalType, const Outfit& outfit) {
  outfits.Edit([&](auto& all) {
    // An empty outfit is kept as no entry at all, so the map holds only animals that wear
    // something.
    if (outfit.empty()) {
      all.erase(animalType);
    } else {
      all[animalType] = outfit;
    }
  });
}

}  // namespace

// Setting a value to what its own getter returns writes the default into a new save and leaves the
// value of an old one as it was.
PlayerDataManager::PlayerDataManager() {
  // Every save holds these three from the start.
  SetPortalState(PortalState());
  SetPreviousPortalState(PreviousPortalState());
  SetMinigameLevel(MinigameLevel());
  // On false the date may have its day and month exchanged, so it is repaired here, before a timer
  // is compared with it.
  if (!SavedDataHelper::TryGetUnfixedDateTimeByKey(Key::LastTime, lastTime))
    lastTime = DateRepair::FixLastTime(lastTime);
}

void PlayerDataManager::AddCoins(int amount, bool granted) {
  // Spending has a negative amount and does not lower the scene's gains.
  if (amount > 0 && !granted) TempDataManager::Instance().CoinsGainedInScene += amount;
  // A damaged save may hold any number, which must not wrap round.
  using Limits = std::numeric_limits<int>;
  // The sum is made in 64 bits and then cut to the range of int: 2147483647 plus 5 stays
  // 2147483647. Zero is no limit here, so whoever spends has to check the balance first, as
  // CoinsPopupBase does.
  coins.Set(static_cast<int>(std::clamp<int64_t>(int64_t{Coins()} + amount, Limits::min(), Limits::max())));
}

int PlayerDataManager::GetCurrentPresetJumperLevel(JumperPresetTypes preset) const {
  switch (preset) {
    case JumperPresetTypes::Portal: return PortalMinigameLevel();
    case JumperPresetTypes::Normal:
      // The normal game plays at the portal's level for as long as the portal is in the state
      // SpawnStar.
      return PortalState() == PortalStates::SpawnStar ? PortalMinigameLevel() : MinigameLevel();
  }
  return 0;
}

AnimalTypes PlayerDataManager::GetMatchingAnimalType(int matchingId) const {
  // The save holds the number of the enum value, so renumbering AnimalTypes would change what old
  // saves mean.
  return static_cast<AnimalTypes>(SavedData::GetInt(SavedKey(Key::MatchingAnimalType, matchingId).text));
}

void PlayerDataManager::SetMatchingAnimalType(int matchingId, AnimalTypes animalType) {
  SavedData::SetInt(SavedKey(Key::MatchingAnimalType, matchingId).text, static_cast<int>(animalType));
}

void PlayerDataManager::SetAnimalAge(AnimalTypes animalType, int age) {
  animalAges.Edit([&](auto& ages) { ages[animalType] = age; });
}

bool PlayerDataManager::IsSecondRoomAreaUnlocked(RoomAreas area) const {
  // The beach needs no unlocking, the kitchen needs its door fully in the state Open, and any
  // other area counts as locked.
  return area == RoomAreas::Beach || (area == RoomAreas::Kitchen && KitchenDoorState() == RoomDoorState::Open);
}

// The colour is saved as text, so ToColor has to understand what FromColor writes.
Color PlayerDataManager::SmoothieMakerColor() const { return StringExtensions::ToColor(smoothieMakerColor.Get()); }

void PlayerDataManager::SetSmoothieMakerColor(Color color) {
  smoothieMakerColor.Set(StringExtensions::FromColor(color));
}

void PlayerDataManager::SetKitchenFoodLockStatus(const std::string& foodKey, bool unlocked) {
  // A locked food is stored as false and not removed, so its key stays in the map.
  unlockedKitchenFood.Edit([&](auto& foods) { foods[foodKey] = unlocked; });
}

SerializableVector2 PlayerDataManager::GetRoomExtension(RoomID room, SerializableVector2 initialRoomWidth) const {
  // The caller's width is only an answer for a room without an entry; it is not stored.
  return roomExtensions->GetOr(static_cast<int>(room), initialRoomWidth);
}

void PlayerDataManager::AddRoomExtension(RoomID room, SerializableVector2 extension) {
  roomExtensions.Edit([&](auto& rooms) { rooms[static_cast<int>(room)] = extension; });
}

void PlayerDataManager::RemoveRoomExtension(RoomID room) {
  // From then on GetRoomExtension answers with the caller's initial width again.
  roomExtensions.Edit([&](auto& rooms) { rooms.erase(static_cast<int>(room)); });
}

bool PlayerDataManager::GetPictureLock(int imageIndex) const {
  // A picture with nothing stored is locked.
  return SavedDataHelper::GetBool({Key::PictureLocks, imageIndex}, true);
}

void PlayerDataManager::SetPictureLock(int imageIndex, bool isLocked) {
  SavedDataHelper::SetBool({Key::PictureLocks, imageIndex}, isLocked);
}

bool PlayerDataManager::IsStickerLocked(int index) const {
  // Locked until UnlockSticker stores false for this index.
  return SavedDataHelper::GetBool({Key::StickerLocks, index}, true);
}

void PlayerDataManager::UnlockSticker(int index) { SavedDataHelper::SetBool({Key::StickerLocks, index}, false); }

bool PlayerDataManager::IsClothUnlocked(ClothType type, const std::string& name) const {
  return IsListed(unlockedClothes, type, name);
}

void PlayerDataManager::UnlockCloth(ClothType type, const std::string& name) { AddToList(unlockedClothes, type, name); }

void PlayerDataManager::LockCloth(ClothType type, const std::string& name) {
  // Without the check, all[type] would add an empty list for a type that has none.
  if (IsClothUnlocked(type, name)) unlockedClothes.Edit([&](auto& all) { std::erase(all[type], name); });
}

void PlayerDataManager::SetAnimalClothing(AnimalTypes animalType, const Clothing& clothing) {
  SetOutfit(animalClothes, animalType, clothing);
}

// What is worn and what is unlocked go together, so no animal is left in clothes that are locked
// again. Face paint and make-up tools stay.
void PlayerDataManager::ClearClothingData() {
  animalClothes.Set({});
  unlockedClothes.Set({});
}

bool PlayerDataManager::IsMakeUpToolUnlocked(MakeUpType type, const std::string& toolName) const {
  return IsListed(unlockedMakeUpTools, type, toolName);
}

void PlayerDataManager::UnlockMakeUpTool(MakeUpType type, const std::string& toolName) {
  AddToList(unlockedMakeUpTools, type, toolName);
}

void PlayerDataManager::SetAnimalFacePaint(AnimalTypes animalType, const FacePaint& facePaint) {
  SetOutfit(animalMakeUp, animalType, facePaint);
}

void PlayerDataManager::LoadAndTryFixPortalCooldownTimes(int maxSeconds) {
  LoadTimer(Key::PortalCooldownStartTime, Key::PortalCooldownTime, maxSeconds, portalCooldown);
}

void PlayerDataManager::LoadAndTryFixWashingMachineTimes(int maxSeconds) {
  LoadTimer(Key::WashingMachineStartTime, Key::WashingMachineWorkEnd, maxSeconds, wash);
}

// Gives the timer only on the first call for its start key in a session, and nothing after that.
// `maxSeconds` is the longest time that the timer can run.
std::optional<DateRange> PlayerDataManager::LoadAndFixDate(const SavedKey& startKey, const SavedKey& endKey,
                                                           int maxSeconds) {
  // A second repair could exchange day and month of a date that is already right. The start key
  // stands for the pair, so two timers must not share one.
  if (!fixedDataKeysInThisSession.insert(startKey.text).second) return std::nullopt;
  DateRange timer;
  // Both dates are read before either result is tested; joined in one condition, a doubtful first
  // date would leave the second unread.
  const bool endIsCertain = SavedDataHelper::TryGetUnfixedDateTimeByKey(endKey, timer.end);
  const bool startIsCertain = SavedDataHelper::TryGetUnfixedDateTimeByKey(startKey, timer.start);
  // One doubtful date is enough to send both through the repair, which judges them as a pair.
  return startIsCertain && endIsCertain ? timer : DateRepair::FixTimer(timer, lastTime, maxSeconds);
}

// Changes the field and the save together, so that they cannot drift apart.
void PlayerDataManager::SetDate(Key key, DateTime& field, DateTime date) {
  field = date;
  SavedDataHelper::SetDateTime(key, date);
}

void PlayerDataManager::LoadTimer(Key startKey, Key endKey, int maxSeconds, DateRange& timer) {
  // With no result the timer has been loaded before, and its fields keep what they hold.
  if (const auto loaded = LoadAndFixDate(startKey, endKey, maxSeconds)) {
    // Written back even when nothing was repaired, so the save then holds both dates as
    // SetDateTime writes them.
    SetDate(endKey, timer.end, loaded->end);
    SetDate(startKey, timer.start, loaded->start);
  }
}
