/*
 * Hands out the calendar's gifts in a room and puts up what they bring. A gift arrives in
 * UnlockChristmasGift, which sorts it by its kind of record into decorations, presents for the
 * panel, coins or the egg. Decorations unlocked while the calendar is open are shrunk and queued,
 * and OnCalendarClose shows them one after another. Init loads the records that the calendar and
 * the presents are set up from, and SetReferencesAndUnlockCalendar has to supply christmasTree
 * before the tree gift can be placed.
 */
#include "game/progression/christmas/ChristmasEventController.h"

#include "game/core/audio/PlacedSound.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/creatures/beds/BedDataManager.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalBalancer.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/progression/christmas/ChristmasDecoration.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/progression/christmas/calendar/AdventCalendar.h"
#include "game/progression/christmas/tree/ChristmasPartyController.h"
#include "game/progression/christmas/tree/ToyCalendar.h"
#include "game/progression/christmas/tree/ToyChristmasGiftbox.h"
#include "game/progression/christmas/tree/ToyChristmasTree.h"
#include "game/progression/christmas/unwrap/ChristmasConsumableGiftSequenceController.h"
#include "game/rooms/camera/CameraMovement.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/hud/panel/InteractableItemsManager.h"

REGISTER(ChristmasEventController)

namespace {

// Ornaments share the template name of their room decoration and differ only by this folder.
constexpr const char* TREE_DECORATION_FOLDER = "TreeDecor/";
constexpr float CAMERA_MOVE_TIME = 2.5f;
constexpr AnimalTypes EVENT_ANIMAL = ChristmasEventDataManager::EventAnimalType();

bool IsTreeDecoration(ChristmasGiftTypes type) {
  using enum ChristmasGiftTypes;
  return type == TreeToys || type == TreeStar || type == Lights;
}

// Before the calendar's last day the event's creature cannot have been earned.
void HandleEventAnimal() {
  // Days are numbered one below the value of their gift type, while Init uses the value itself as
  // the index into giftsData.
  constexpr int LAST_DAY = static_cast<int>(ChristmasGiftTypes::Egg) - 1;
  if (ChristmasEventDataManager::Instance().IsAdventDayAvailable(LAST_DAY)) return;
  if (!AnimalDataManager::Instance().AnimalExists(EVENT_ANIMAL)) return;
  AnimalDataManager::Instance().RemoveAnimal(EVENT_ANIMAL);
  AnimalBalancer::Instance().OnAnimalDataRemoved(EVENT_ANIMAL);
  BedDataManager& beds = BedDataManager::Instance();
  if (beds.IsAnimalSleepingAnywhere(EVENT_ANIMAL)) beds.TryRemoveAnimalFromBed(EVENT_ANIMAL);
}

}  // namespace

ChristmasPartyController& ChristmasEventController::PartyController() const { return *partyController; }

ChristmasConsumableGiftSequenceController& ChristmasEventController::ConsumableGiftsSequenceController() const {
  return *consumableGiftsSequenceController;
}

// The records must be loaded before the calendar and the presents are set up from them. They have
// to be in the order of the gift types, because the egg's record is fetched by its type's value,
// and at() throws if the list is too short.
void ChristmasEventController::Init(RoomID room) {
  ChristmasGiftsManagerBase::Init(room);
  LoadGiftsData();
  HandleEventAnimal();
  adventCalendar->Init(giftsData, giftsData.at(static_cast<size_t>(ChristmasGiftTypes::Egg)));
  partyController->Initialize();
  InitConsumableGifts();
}

// The calendar is heard only while the event is on in this room.
void ChristmasEventController::OnEnable() {
  if (!adventCalendar) return;
  adventCalendar->OnGiftUnlock.Add(this, &ChristmasEventController::UnlockChristmasGift);
  adventCalendar->OnCalendarClose.Add(this, &ChristmasEventController::OnCalendarClose);
}

void ChristmasEventController::OnDisable() {
  if (!adventCalendar) return;
  adventCalendar->OnGiftUnlock.Remove(this);
  adventCalendar->OnCalendarClose.Remove(this);
}

// Picks the presents out of the loaded records. The manager is owned here, and the unwrapping
// controller and the items panel are both given the same one, so a present used up through it is
// gone for both.
void ChristmasEventController::InitConsumableGifts() {
  ChristmasConsumableGiftsDataManager::Records presents;
  for (const Gift& gift : giftsData) {
    if (const auto present = gift.As<ChristmasConsumableGiftData>()) presents.push_back(present);
  }
  consumableGiftsDataManager = std::make_unique<ChristmasConsumableGiftsDataManager>(presents);
  consumableGiftsSequenceController->Initialize();
  consumableGiftsSequenceController->SetConsumableGiftsDataManager(*consumableGiftsDataManager);
  RoomBase::Instance().UIManager().InteractableItemsManager().SetConsumableGiftsDataManager(
      *consumableGiftsDataManager);
}

void ChristmasEventController::Unload(bool forceDestroy) {
  partyController->TryUnloadHats();
  consumableGiftsSequenceController->Abandon();
  // The manager is missing if Init has not run. Only its records are dropped, so the next Init
  // finds the held presents in the saved data.
  if (consumableGiftsDataManager) consumableGiftsDataManager->ClearGiftsData();
  ChristmasGiftsManagerBase::Unload(forceDestroy);
}

void ChristmasEventController::SetReferencesAndUnlockCalendar(ToyChristmasTree& tree) {
  christmasTree = tree;
  // Once the calendar has been unlocked the box is passed over. Otherwise the box is shown and the
  // calendar toy waits for a click on it.
  if (ChristmasEventDataManager::Instance().IsAdventCalendarUnlocked()) return UpdateCalendarToy(true);
  ToyChristmasGiftbox& giftbox = tree.GiftBox();
  giftbox.Object().SetActive(true);
  giftbox.OnGiftBoxClick.Add(this, &ChristmasEventController::UnlockCalendarToy);
  Instantiate(spawnFX, {.parent = giftbox.Object()});
}

void ChristmasEventController::UnlockCalendarToy() {
  ToyChristmasGiftbox& giftbox = christmasTree->GiftBox();
  // The handler is removed first, so one box unlocks the calendar once.
  giftbox.OnGiftBoxClick.Remove(this);
  giftbox.Object().SetActive(false);
  Instantiate(spawnFX, {.parent = christmasTree->Calendar().Object()});
  PlaySoundOfKind(InteractionSounds::BoxOpen);
  ChristmasEventDataManager::Instance().SetIsAdventCalendarUnlocked(true);
  UpdateCalendarToy(true);
}

// Called with true when the toy is to appear in the room and with false after the calendar was
// closed, when the toy is already there. A complete calendar hides the toy in both cases, but the
// rug stays.
void ChristmasEventController::UpdateCalendarToy(bool forceSpawn) const {
  ToyCalendar& calendarToy = christmasTree->Calendar();
  christmasTree->Rug().SetActive(true);
  if (adventCalendar->IsComplete()) return calendarToy.HidePermanently(!forceSpawn);
  if (forceSpawn) calendarToy.Object().SetActive(true);
  calendarToy.EnableIdleAnimation(adventCalendar->IsAnyDayAvailable());
}

void ChristmasEventController::OnCalendarClose() {
  ShowUnlockedGifts(true);
  UpdateCalendarToy(false);
}

void ChristmasEventController::UnlockChristmasGift(const Gift& giftData) {
  const bool isTree = giftData->giftType == ChristmasGiftTypes::Tree;
  // This test must come before the insert below: a tree noted as unlocked without a place would be
  // turned away when it is offered again.
  if (isTree && !christmasTree) return;  // It waits for its place.
  // A type that is already in the set is dropped here, so a repeated call adds no second
  // decoration and no second lot of coins.
  if (!unlockedGifts.insert(giftData->giftType).second) return;

  if (const auto decoration = giftData.As<ChristmasDecorationGiftData>()) {
    isTree ? SpawnChristmasTree(*decoration) : SpawnChristmasDecoration(*decoration);
  } else if (const auto present = giftData.As<ChristmasConsumableGiftData>()) {
    consumableGiftsDataManager->UnlockGift(present);
  } else if (const auto coins = giftData.As<ChristmasCoinsGiftData>()) {
    PlayerDataManager::Instance().AddCoins(coins->amount);
    RoomBase::Instance().UIManager().CoinsBar().UpdateCoinsText();
  } else if (giftData.As<ChristmasEggGiftData>()) {
    GiveEgg();
  }
}

void ChristmasEventController::GiveEgg() const {
  // A creature that is already there is not spawned again, but the calendar closes in either case.
  if (!AnimalDataManager::Instance().AnimalExists(EVENT_ANIMAL)) {
    RoomBase::Instance().AnimalsManager().SpawnNewAnimal(EVENT_ANIMAL, true, CameraMoveTypesOnSpawn::Animated);
  }
  adventCalendar->Close();
}

// A decoration whose picture is missing is not put up.
void ChristmasEventController::SpawnChristmasTree(const ChristmasDecorationGiftData& data) {
  const Asset<Template> tree = LoadDecoration(data.templateName);
  if (!tree) return;
  christmasTreeObject = Instantiate<ChristmasDecoration>(tree, {.parent = christmasTree->DecorationsParent()});
  christmasTree->Calendar().ApplyAfterUnlockPosition();
  christmasTree->Hover()->Object().SetActive(true);
  EnqueueUnlockedGift(*christmasTreeObject);
  // The flag means that ornaments are still waiting for their animated entry. If it is set, they
  // stay hidden until the queue has been shown; if not, they appear with the tree at once.
  if (!isTreeDecorationsSequenceShown) ShowTreeDecorations(false);
}

void ChristmasEventController::InstantiateLoadedDecoration(const Asset<Template>& decoration) {
  const auto copy = Instantiate<ChristmasDecoration>(decoration, {.parent = decorationsParent});
  copy->Init();
  EnqueueUnlockedGift(*copy);
  // Only room decorations are added here, not the tree or its ornaments, so the span, the standing
  // parts and the aspect update below are worked out without those.
  spawnedObjects.push_back(copy);
}

void ChristmasEventController::SpawnChristmasDecoration(const ChristmasDecorationGiftData& data) {
  ChristmasGiftsManagerBase::SpawnChristmasDecoration(data);
  // Toys, star and lights come twice: once in the room and once as an ornament on the tree.
  if (IsTreeDecoration(data.giftType)) SpawnChristmasTreeDecoration(data);
}

void ChristmasEventController::SpawnChristmasTreeDecoration(const ChristmasDecorationGiftData& data) {
  const Asset<Template> ornament = LoadDecoration(TREE_DECORATION_FOLDER + data.templateName);
  if (!ornament) return;
  // Without a tree toy the ornament is parked under the room's decorations, and
  // ShowTreeDecorations moves it over later.
  GameObject& parent = christmasTree ? christmasTree->DecorationsParent() : *decorationsParent;
  const auto decoration = Instantiate<ChristmasDecoration>(ornament, {.parent = parent});
  treeDecorations.push_back(decoration);
  // With the tree up, the ornament is shown like other gifts. Without it, the ornament is hidden,
  // and an animated entry is planned only if the room's tree toy is known.
  if (christmasTreeObject) return EnqueueUnlockedGift(*decoration);
  decoration->Object().SetActive(false);
  isTreeDecorationsSequenceShown = static_cast<bool>(christmasTree);
}

void ChristmasEventController::ShowTreeDecorations(bool playAnimation) const {
  for (const Ref<ChristmasDecoration>& decoration : treeDecorations) {
    GameObject& object = decoration->Object();
    // Ornaments that are already active were shown on their own and keep their state.
    if (object.IsActiveSelf()) continue;
    object.SetParent(christmasTree->DecorationsParent(), Keep::LocalPose);
    object.SetActive(true);
    if (!playAnimation) continue;
    decoration->SetScale(Vec3(0));
    decoration->PlayPopInAnimation(spawnFX);
    Instantiate(spawnFX, {.parent = object});
  }
}

void ChristmasEventController::EnqueueUnlockedGift(ChristmasDecoration& decoration) {
  // With the calendar closed, as when a room is filled with earlier gifts, the decoration simply
  // stands there at full size. With it open, the parts shrink to 0 and wait for the calendar to
  // close.
  if (!adventCalendar->Object().IsActiveSelf()) return;
  decoration.SetScale(Vec3(0));
  giftsSpawningQueue.emplace_back(decoration);
}

// Shows one decoration and calls itself again when that one's first part is in. With A and B
// queued, the camera goes to A, B follows 0.5 s later without a camera move, and the next call
// finds the queue empty and brings in the waiting ornaments.
void ChristmasEventController::ShowUnlockedGifts(bool focusOnUnlockedGift) {
  if (giftsSpawningQueue.empty()) {
    // The tree is tested first, so that without it the flag stays set for a later call. Clearing
    // the flag lets the entry play once.
    if (christmasTreeObject && std::exchange(isTreeDecorationsSequenceShown, false)) ShowTreeDecorations(true);
    return;
  }
  // Copied out of the queue, because pop_front destroys the element.
  const Ref<ChristmasDecoration> decoration = giftsSpawningQueue.front();
  giftsSpawningQueue.pop_front();
  decoration->PlayPopInAnimation(spawnFX, [this] { ShowUnlockedGifts(false); });
  if (focusOnUnlockedGift) {
    RoomBase& room = RoomBase::Instance();
    // The room is extended before the camera sets off, since the decoration may stand beyond its
    // present edge.
    room.ExtendRoom(true);
    room.CameraMovement().MoveCameraTo(decoration->Pivot().Position().x, CAMERA_MOVE_TIME,
                                       {.ease = EaseType::easeOutQuad});
  }
  PlaySoundOfKind(AnimalSounds::EggHatch);
}

// Starts from the room's initial span and only widens it: with -10 to 10 and pivots at -3 and 14,
// the result is -10 to 14. Pivots count, not the width of the parts.
Vec2 ChristmasEventController::GetDecorationsMinMax() const {
  Vec2 span = RoomBase::Instance().InitialRoomWidth();
  for (const Ref<ChristmasDecoration>& decoration : spawnedObjects) {
    const float x = decoration->Pivot().Position().x;
    span = {std::min(span.x, x), std::max(span.y, x)};
  }
  return span;
}

std::vector<Ref<GameObject>> ChristmasEventController::StandingDecorations() const {
  std::vector<Ref<GameObject>> parts;
  for (const Ref<ChristmasDecoration>& decoration : spawnedObjects) decoration->AddStandingParts(parts);
  return parts;
}

void ChristmasEventController::UpdateOnAspectChange() const {
  for (const Ref<ChristmasDecoration>& decoration : spawnedObjects) decoration->UpdateOnAspectChange();
}
