/*
 * Holds the player's progress in memory and mirrors it to the saved data. The plain values, maps
 * and lists sit in Saved fields, which read their keys as the singleton is made; after that their
 * getters answer from memory and their setters change memory and storage together. Dates are kept
 * apart as plain fields, because the two timers need a longest duration from the caller before
 * their stored dates can be loaded. A timer's load call therefore has to come before its dates are
 * read. The list of failed orders lives in memory only and is gone when the run ends.
 */
#pragma once

#include <set>

#include "engine/base/maths/Color.h"
#include "game/activities/ClothType.h"
#include "game/activities/MakeUpType.h"
#include "game/core/data/DateRepair.h"
#include "game/core/data/Saved.h"
#include "game/core/data/SavedStates.h"
#include "game/creatures/AnimalTypes.h"
#include "game/minigames/jumper/JumperPresetTypes.h"
#include "game/rooms/core/RoomID.h"

// As a room's extension: x is its left end and y its right.
struct SerializableVector2 {
  // Both ends are positions, so the width is y - x: with x = -8 and y = 12 the room is 20 wide.
  float x = 0;
  float y = 0;
  RECORD_FIELDS(x, y)
};

// Item names.
using Clothing = OrderedMap<ClothType, std::string>;
using FacePaint = OrderedMap<MakeUpType, std::string>;

// The player's lasting progress, apart from the creature records. Every change is written through at once.
class PlayerDataManager : public Singleton<PlayerDataManager> {
 public:
  // A member's name is the very text its value is stored under, so renaming one makes existing
  // saves lose that value, while reordering them does no harm. That goes for the lower-case
  // trophieLevel too. PictureLocks serves as a stem to which an index is added.
  NAMED_MEMBER_ENUM(SavedDataKeys, Portal, PortalPrevious, MinigameLevel, JumperPlatforms, PortalMinigameLevel,
                    PortalCooldownTime, PortalCooldownStartTime, SpawnedPortalLockedEgg, trophieLevel,
                    PortalClosedTimes, PictureLocks, Coins, AnimalClothes, UnlockedClothes, LastTime, AnimalAges,
                    BirthdayCake, StickerLocks, AnimalMakeUp, UnlockedMakeUpTools, FailedFoodLevels, JumperHighscoreV2,
                    MatchingMachineActive, MatchingAnimalType, MatchingCount, AnimalId, WashingMachineStartTime,
                    WashingMachineWorkEnd, WashingMachineWorkDuration, WashingAnimal, SmoothieMakerFill,
                    SmoothieMakerColor, KitchenDoorState, TeleportingTutorialComplete, UnlockedKitchenFood,
                    PermanentRoomExtensions, MermaidBedState, BeachFenceState, CatRoomState, CatRoomVisited)

  PlayerDataManager();

  // The balance can be negative, since AddCoins() sets no floor.
  int Coins() const { return coins.Get(); }
  // There is no lower bound: test the balance before spending. Granted coins do not count as earned in the scene.
  void AddCoins(int amount, bool granted = false);

  // The portal.
  PortalStates PortalState() const { return portalState.Get(); }
  // Leaves the previous state alone. A caller that needs the old state later hands PortalState()
  // to SetPreviousPortalState() before calling this.
  void SetPortalState(PortalStates value) { portalState.Set(value); }
  PortalStates PreviousPortalState() const { return previousPortalState.Get(); }
  void SetPreviousPortalState(PortalStates value) { previousPortalState.Set(value); }
  int PortalClosedTimes() const { return portalClosedTimes.Get(); }
  // Replaces the count instead of adding to it: to count one more closing, pass
  // PortalClosedTimes() + 1.
  void SetPortalClosedTimes(int value) { portalClosedTimes.Set(value); }
  bool SpawnedPortalLockedEgg() const { return spawnedPortalLockedEgg.Get(); }
  void SetSpawnedPortalLockedEgg(bool value) { spawnedPortalLockedEgg.Set(value); }

  // The mini-games.
  int MinigameLevel() const { return minigameLevel.Get(); }
  void SetMinigameLevel(int value) { minigameLevel.Set(value); }
  int PortalMinigameLevel() const { return portalMinigameLevel.Get(); }
  void SetPortalMinigameLevel(int value) { portalMinigameLevel.Set(value); }
  int UnlockedJumperPlatformTypes() const { return unlockedJumperPlatformTypes.Get(); }
  void SetUnlockedJumperPlatformTypes(int value) { unlockedJumperPlatformTypes.Set(value); }
  int JumperHighScore() const { return jumperHighScore.Get(); }
  // Stores whatever it is given, even a lower score: after 120, passing 80 leaves 80. The
  // comparison with JumperHighScore() is up to the caller.
  void SetJumperHighScore(int value) { jumperHighScore.Set(value); }
  int TrophieLevel() const { return trophieLevel.Get(); }
  void SetTrophieLevel(int value) { trophieLevel.Set(value); }
  int FailedFoodGameLevels() const { return failedFoodGameLevels.Get(); }
  void SetFailedFoodGameLevels(int value) { failedFoodGameLevels.Set(value); }
  int GetCurrentPresetJumperLevel(JumperPresetTypes preset) const;
  // The orders that a rewound restaurant level starts with. Not saved.
  const std::vector<int>& FailedOrderList() const { return failedOrderList; }
  // The old orders are replaced, not added to. A reference taken from FailedOrderList() then shows
  // the new list, but iterators into the old one are no longer valid.
  void SetFailedOrderList(std::vector<int> orders) { failedOrderList = std::move(orders); }

  // The creatures.
  int GlobalAnimalId() const { return globalAnimalId.Get(); }
  void SetGlobalAnimalId(int value) { globalAnimalId.Set(value); }
  int MatchingCount() const { return matchingCount.Get(); }
  void SetMatchingCount(int value) { matchingCount.Set(value); }
  bool MatchingMachineActive() const { return matchingMachineActive.Get(); }
  void SetMatchingMachineActive(bool value) { matchingMachineActive.Set(value); }
  AnimalTypes GetMatchingAnimalType(int matchingId) const;
  void SetMatchingAnimalType(int matchingId, AnimalTypes animalType);
  // The lookup goes through a const pointer to the map, so asking about a type without an entry
  // cannot add one.
  int GetAnimalAge(AnimalTypes animalType) const { return animalAges->GetOr(animalType); }
  void SetAnimalAge(AnimalTypes animalType, int age);

  // The rooms and their toys.
  RoomDoorState KitchenDoorState() const { return kitchenDoorState.Get(); }
  void SetKitchenDoorState(RoomDoorState value) { kitchenDoorState.Set(value); }
  BeachFenceStates BeachFenceState() const { return beachFenceState.Get(); }
  void SetBeachFenceState(BeachFenceStates value) { beachFenceState.Set(value); }
  int WashingDuration() const { return washingDuration.Get(); }
  // Kept apart from the start and end dates of the wash; setting it moves neither of them.
  void SetWashingDuration(int value) { washingDuration.Set(value); }
  AnimalTypes WashingAnimal() const { return washingAnimal.Get(); }
  void SetWashingAnimal(AnimalTypes value) { washingAnimal.Set(value); }
  SmoothieMakerFill SmoothieMakerFillAmount() const { return smoothieMakerFillAmount.Get(); }
  void SetSmoothieMakerFillAmount(SmoothieMakerFill value) { smoothieMakerFillAmount.Set(value); }
  bool IsBirthdayCakeUnlocked() const { return isBirthdayCakeUnlocked.Get(); }
  void SetIsBirthdayCakeUnlocked(bool value) { isBirthdayCakeUnlocked.Set(value); }
  bool IsMermaidBedOpened() const { return isMermaidBedOpened.Get(); }
  void SetIsMermaidBedOpened(bool value) { isMermaidBedOpened.Set(value); }
  bool CompletedTeleportingTutorial() const { return completedTeleportingTutorial.Get(); }
  void SetCompletedTeleportingTutorial(bool value) { completedTeleportingTutorial.Set(value); }
  bool CatRoomVisited() const { return catRoomVisited.Get(); }
  void SetCatRoomVisited(bool value) { catRoomVisited.Set(value); }
  bool IsSecondRoomAreaUnlocked(RoomAreas area) const;
  // Magenta until one is set.
  Color SmoothieMakerColor() const;
  void SetSmoothieMakerColor(Color color);
  // True means unlocked.
  bool GetKitchenFoodLockStatus(const std::string& foodKey) const { return unlockedKitchenFood->GetOr(foodKey); }
  // True unlocks here, whereas true locks in SetPictureLock().
  void SetKitchenFoodLockStatus(const std::string& foodKey, bool unlocked);
  // A room that was never extended has its initial width. Hand a changed copy back through AddRoomExtension.
  SerializableVector2 GetRoomExtension(RoomID room, SerializableVector2 initialRoomWidth) const;
  void AddRoomExtension(RoomID room, SerializableVector2 extension);
  void RemoveRoomExtension(RoomID room);

  // Pictures and stickers begin locked.
  bool GetPictureLock(int imageIndex) const;
  void SetPictureLock(int imageIndex, bool isLocked);
  bool IsStickerLocked(int index) const;
  // One way only: this class offers no call that locks a sticker again.
  void UnlockSticker(int index);

  // Clothes and make-up. Setting an empty map forgets the kind.
  bool IsClothUnlocked(ClothType type, const std::string& name) const;
  void UnlockCloth(ClothType type, const std::string& name);
  void LockCloth(ClothType type, const std::string& name);
  Clothing GetAnimalClothing(AnimalTypes animalType) const { return animalClothes->GetOr(animalType); }
  // Returns a copy of the whole map. A loop over it may call SetAnimalClothing() without
  // disturbing the iteration, but edits to the copy itself are not saved.
  OrderedMap<AnimalTypes, Clothing> GetAnimalsClothing() const { return animalClothes.Get(); }
  void SetAnimalClothing(AnimalTypes animalType, const Clothing& clothing);
  // What is worn, and what is unlocked.
  void ClearClothingData();

  bool IsMakeUpToolUnlocked(MakeUpType type, const std::string& toolName) const;
  void UnlockMakeUpTool(MakeUpType type, const std::string& toolName);
  // Forgets the tools but leaves the paint that animals already wear, which is in a map of its
  // own. A full reset of make-up also needs ClearAnimalFacepaintData(), unlike clothes, where one
  // call covers both.
  void ClearUnlockedMakeUpTools() { unlockedMakeUpTools.Set({}); }
  FacePaint GetAnimalFacePaint(AnimalTypes animalType) const { return animalMakeUp->GetOr(animalType); }
  OrderedMap<AnimalTypes, FacePaint> GetAnimalsFacePaint() const { return animalMakeUp.Get(); }
  void SetAnimalFacePaint(AnimalTypes animalType, const FacePaint& facePaint);
  void ClearAnimalFacepaintData() { animalMakeUp.Set({}); }

  // When the player was last active.
  DateTime LastTime() const { return lastTime; }
  void SetLastTime(DateTime date) { SetDate(Key::LastTime, lastTime, date); }

  // Each pair of dates reads as the smallest date until it is loaded. Only the first load of a run does anything.
  void LoadAndTryFixPortalCooldownTimes(int maxSeconds);
  DateTime PortalCooldownStartTime() const { return portalCooldown.start; }
  // Moves one end of the range only, so starting a new cooldown takes this call and
  // SetPortalCooldownTime().
  void SetPortalCooldownStartTime(DateTime date) { SetDate(Key::PortalCooldownStartTime, portalCooldown.start, date); }
  DateTime PortalCooldownTime() const { return portalCooldown.end; }
  // Takes the moment at which the cooldown ends, not its length: a cooldown of 60 seconds begun at
  // 10:00 is passed as 10:01.
  void SetPortalCooldownTime(DateTime date) { SetDate(Key::PortalCooldownTime, portalCooldown.end, date); }

  // The limit applies to the wash alone; the portal's dates have their own call and may be loaded
  // before or after.
  void LoadAndTryFixWashingMachineTimes(int maxSeconds);
  DateTime WashingMachineStartTime() const { return wash.start; }
  void SetWashingMachineStartTime(DateTime date) { SetDate(Key::WashingMachineStartTime, wash.start, date); }
  DateTime WashingMachineEndTime() const { return wash.end; }
  void SetWashingMachineEndTime(DateTime date) { SetDate(Key::WashingMachineWorkEnd, wash.end, date); }

  // Reads and repairs the dates of any timer that lasts at most `maxSeconds`. None if this run has loaded it before.
  std::optional<DateRange> LoadAndFixDate(const SavedKey& startKey, const SavedKey& endKey, int maxSeconds);

 private:
  using Key = SavedDataKeys;
  // Each kind leads to a list of names, since many items of one kind can be unlocked together.
  // Clothing and FacePaint have room for one name per kind, as they tell what is worn.
  template <class Type>
  using Unlocked = Saved<OrderedMap<Type, std::vector<std::string>>>;

  // Key and field have to belong together. A mixed-up pair would keep a date in one field and
  // store it under the name of another.
  static void SetDate(Key key, DateTime& field, DateTime date);
  void LoadTimer(Key startKey, Key endKey, int maxSeconds, DateRange& timer);

  // This field and the other Saved ones read storage while the manager is being constructed, so
  // the saved data must be ready before the singleton is first used. A key changed later by other
  // means goes unnoticed here, and the next Set() overwrites it.
  Saved<int> coins{Key::Coins};
  Saved<PortalStates> portalState{Key::Portal};
  Saved<PortalStates> previousPortalState{Key::PortalPrevious};
  Saved<int> portalClosedTimes{Key::PortalClosedTimes};
  // Flags are written as 1 or 0, and any number above 0 reads back as true.
  Saved<bool> spawnedPortalLockedEgg{Key::SpawnedPortalLockedEgg};
  Saved<int> minigameLevel{Key::MinigameLevel};
  Saved<int> portalMinigameLevel{Key::PortalMinigameLevel};
  Saved<int> unlockedJumperPlatformTypes{Key::JumperPlatforms};
  Saved<int> jumperHighScore{Key::JumperHighscoreV2};
  Saved<int> trophieLevel{Key::trophieLevel};
  Saved<int> failedFoodGameLevels{Key::FailedFoodLevels};
  Saved<int> globalAnimalId{Key::AnimalId};
  Saved<int> matchingCount{Key::MatchingCount};
  Saved<bool> matchingMachineActive{Key::MatchingMachineActive};
  // Enumerations are saved by number: Opening, the fourth door state, goes out as 3. A state
  // inserted before it would change what existing saves mean, so new ones belong at the end.
  Saved<RoomDoorState> kitchenDoorState{Key::KitchenDoorState};
  Saved<BeachFenceStates> beachFenceState{Key::BeachFenceState};
  Saved<int> washingDuration{Key::WashingMachineWorkDuration};
  Saved<AnimalTypes> washingAnimal{Key::WashingAnimal};
  Saved<SmoothieMakerFill> smoothieMakerFillAmount{Key::SmoothieMakerFill};
  Saved<bool> isBirthdayCakeUnlocked{Key::BirthdayCake};
  Saved<bool> isMermaidBedOpened{Key::MermaidBedState};
  Saved<bool> completedTeleportingTutorial{Key::TeleportingTutorialComplete};
  Saved<bool> catRoomVisited{Key::CatRoomVisited};
  // Held as text, so the colour is converted on its way in and out.
  Saved<std::string> smoothieMakerColor{Key::SmoothieMakerColor};
  // A map is stored as a single JSON text, so changing one entry writes all of them again. If the
  // stored text cannot be read, the map starts empty and the next change replaces that text.
  Saved<OrderedMap<std::string, bool>> unlockedKitchenFood{Key::UnlockedKitchenFood};
  // By the room's number.
  Saved<OrderedMap<int, SerializableVector2>> roomExtensions{Key::PermanentRoomExtensions};
  Saved<OrderedMap<AnimalTypes, int>> animalAges{Key::AnimalAges};
  // Goes from animal to cloth type to item name, so an animal wears at most one item of each type.
  Saved<OrderedMap<AnimalTypes, Clothing>> animalClothes{Key::AnimalClothes};
  Saved<OrderedMap<AnimalTypes, FacePaint>> animalMakeUp{Key::AnimalMakeUp};
  Unlocked<ClothType> unlockedClothes{Key::UnlockedClothes};
  Unlocked<MakeUpType> unlockedMakeUpTools{Key::UnlockedMakeUpTools};

  // Dates are not Saved fields, because that template would store them as JSON and not in the
  // round-trip text that SavedDataHelper writes and parses.
  DateTime lastTime;
  DateRange portalCooldown;
  DateRange wash;
  // Backs the rule that a timer's dates are loaded once a run. It is not saved, so the next run
  // loads them afresh.
  std::set<std::string> fixedDataKeysInThisSession;
  std::vector<int> failedOrderList;
};
