/*
 * Turns earned toys into objects in the room and keeps the look-ups for them. Init has to run
 * first, because both display and unlocking start from the records it collects. Loading goes
 * through LoadItem, which sets the saved flag, to LoadItemResources, which creates the object and
 * tells the room. A placed toy is held twice, in its family's items and in loadedItems, so
 * whatever adds or removes a toy must change both.
 */
#include "game/rooms/items/ItemsDisplayBase.h"

#include "engine/scene/building/Template.h"
#include "game/analytics/GoogleAnalytics.h"
#include "game/core/feedback/HoverFeedback.h"
#include "game/core/feedback/HoverFeedbackController.h"
#include "game/creatures/animation/SpineObjectOptimiser.h"
#include "game/creatures/beds/BedBehaviour.h"
#include "game/creatures/machines/Machine.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/progression/gifts/GiftsManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/toys/framework/UnlockableItem.h"

REGISTER(ItemsDisplayBase)

void ItemsDisplayBase::Init() {
  animalToys.CollectRecords(RoomBase::Instance().RoomID());
  specialToys.CollectRecords(RoomBase::Instance().RoomID());
}

void ItemsDisplayBase::DisplayItems() {
  for (const auto& [type, record] : animalToys.records) {
    // Toys already placed are passed over inside LoadItem, so this can run again whenever
    // something new may have been earned.
    if (SavedDataHelper::GetBool(type)) LoadItem(animalToys, type);
  }
  for (const auto& [type, record] : specialToys.records) {
    // The room's own rule decides here, not the saved flag.
    if (RoomBase::Instance().ShouldLoadSpecialItem(*record)) LoadItem(specialToys, type);
  }
  ApplyPendingCustomSkins(specialToys);
}

void ItemsDisplayBase::TryGiveAnimalItems() {
  const int adults = AnimalDataManager::Instance().GetAnimalsCount(AnimalLifeTypes::Adult);
  bool isAnyGiven = false;
  for (const auto& [type, record] : animalToys.records) {
    // The requirement is inclusive: a toy that needs 3 adults is passed over at 2 and offered at
    // 3.
    if (animalToys.IsLoaded(type) || adults < record->UnlockRequirement()) continue;
    // The |= does not short-circuit, so a gift that has been put out does not keep the later toys
    // from getting their try.
    isAnyGiven |= RoomBase::Instance().GiftsManager().TrySpawnGift(record->GiftboxType(), *record, RoomAreas::Room);
  }
  if (isAnyGiven) GiftsDataManager::Instance().SaveGifts();
  DisplayItems();
}

void ItemsDisplayBase::TryInitBeds() const {
  for (const Ref<BedBehaviour>& bed : GetItems<BedBehaviour>()) bed->TryInitBedWithAnimal();
}

void ItemsDisplayBase::TryBeginMatchingMachineSequence() const {
  if (const Ref<Machine> machine = GetItem<Machine>()) machine->TryBeginMatchingSequence();
}

void ItemsDisplayBase::UnlockAnimalItem(GiftboxType type) {
  for (const auto& [toyType, record] : animalToys.records) {
    // Only the first record with this kind of box is loaded.
    if (record->GiftboxType() == type) return LoadItem(animalToys, toyType);
  }
}

void ItemsDisplayBase::UnlockSpecialItem(SpecialUnlockableItems itemType) {
  LoadItem(specialToys, itemType);
  // A skin asked for before the toy was there has been waiting in the pending set, and can be put
  // on now.
  ApplyPendingCustomSkins(specialToys);
}

// Undoes LoadItemResources: the hovers leave the controller and both references are dropped before
// the object is destroyed. The local reference keeps the toy reachable after its entry is erased.
// The saved flag stays set.
void ItemsDisplayBase::UnloadSpecialItem(SpecialUnlockableItems itemType) {
  const Ref<UnlockableItem> item = specialToys.Item(itemType);
  if (!item) return;
  item->Object().SetActive(false);
  for (const auto& hover : item->Hovers()) RoomBase::Instance().HoverFeedbackController().RemoveHoverFeedback(hover);
  specialToys.items.erase(itemType);
  std::erase(loadedItems, item);
  item->Object().Destroy();
}

void ItemsDisplayBase::ApplyCustomSkinToSpecialItems(const std::vector<SpecialUnlockableItems>& itemTypes) {
  // Types whose toy is not placed yet stay in the set, and are tried again after later loads.
  specialToys.pendingCustomSkins.insert(itemTypes.begin(), itemTypes.end());
  ApplyPendingCustomSkins(specialToys);
}

Asset<SpecialUnlockableToyData> ItemsDisplayBase::TryGetSpecialItemData(SpecialUnlockableItems itemType) const {
  return specialToys.Record(itemType);
}

Asset<SpecialUnlockableToyData> ItemsDisplayBase::TryGetUnloadedSpecialItemData(SpecialUnlockableItems itemType) const {
  return specialToys.UnloadedRecord(itemType);
}

Asset<AnimalUnlockableToyData> ItemsDisplayBase::TryGetUnloadedAnimalItemData(ToyUnlockedByAnimalType itemType) const {
  return animalToys.UnloadedRecord(itemType);
}

Vec2 ItemsDisplayBase::GetMinMax() const {
  Vec2 span = RoomBase::Instance().InitialRoomWidth();
  for (const Ref<UnlockableItem>& item : GetItems<UnlockableItem>()) {
    const float x = item->ItemTransform().Position().x;
    // With an initial width of -10 to 10, a toy at 14 gives -10 to 14, while one at 5 changes
    // nothing.
    span = {std::min(span.x, x), std::max(span.y, x)};
  }
  return span;
}

std::vector<Ref<GameObject>> ItemsDisplayBase::StandingThings() const {
  std::vector<Ref<GameObject>> things;
  for (const Ref<UnlockableItem>& toy : GetItems<UnlockableItem>()) things.push_back(toy->Object());
  return things;
}

void ItemsDisplayBase::ReinitializeItemSpineOptimisers() {
  for (const Ref<ISpineItem>& item : GetItems<ISpineItem>()) {
    // An item may have no optimiser, and is then skipped.
    if (const Ref<SpineObjectOptimiser> optimiser = item->SpineOptimizer()) optimiser->Reinitialize();
  }
}

void ItemsDisplayBase::DisableAllItems() {
  for (const Ref<UnlockableItem>& item : GetItems<UnlockableItem>()) item->Disable();
}

// The body can stand here rather than in the header because only this file calls it. A toy that is
// already placed, or has no record, leaves before the flag is touched.
template <class Data>
void ItemsDisplayBase::LoadItem(ToyFamily<Data>& toys, typename Data::Type type) {
  const Asset<Data> record = toys.UnloadedRecord(type);
  if (!record) return;
  SavedDataHelper::SetBool(type, true);
  // The index creates the family's entry, which is passed by reference for LoadItemResources to
  // fill.
  LoadItemResources(*record, toys.items[type]);
}

void ItemsDisplayBase::LoadItemResources(const ToyDataBase& data, Ref<UnlockableItem>& slot) {
  // The position is the record's plus the seasonal shift: x 5 with a shift of 1 puts the toy at 6.
  const Placement placement{.parent = Object(), .position = data.ToyPosition() + data.SeasonalOffset()};
  const Ref<UnlockableItem> item = slot = Instantiate<UnlockableItem>(data.LoadPath().Load(), placement);
  loadedItems.push_back(item);

  RoomBase& room = RoomBase::Instance();
  for (const auto& hover : item->Hovers()) room.HoverFeedbackController().AddNewHoverFeedback(hover);
  // This comes last, so that a look-up made by the room from here, by type or by class, already
  // finds the toy.
  room.OnItemLoaded(*item);
}

// True makes ApplyPendingCustomSkins drop the type from its set. A toy that is not placed, or
// takes no skins, gives false and stays pending.
bool ItemsDisplayBase::TryApplyCustomSkinToItem(Ref<UnlockableItem> item) {
  const Ref<ICustomizableToy> toy = item.As<ICustomizableToy>();
  if (toy) toy->ApplyCustomSkin();
  return static_cast<bool>(toy);
}

void ItemsDisplayBase::TrackUnlock(const char* action, const std::string& toy) {
  GoogleAnalytics::TrackEvent(TOY_TRACKING_CATEGORY, action, toy);
}
