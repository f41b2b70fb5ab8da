/*
 * Decides which items are on the panel and deals its slots to the visible ones in the order of
 * itemBehaviours. The TryShow methods read the state of the game and show or hide items; an item's
 * visibility event then comes back to UpdateItemSlots, which deals the slots again from the first.
 * After an item is hidden, that method also asks for the special items, since a slot may have come
 * free. While isPanelHidden is set, ShowItem does nothing.
 */
#include "game/rooms/hud/panel/InteractableItemsManager.h"

#include <set>

#include "engine/ui/RectTransform.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/minigames/flying/FlyingGameDataManager.h"
#include "game/minigames/flying/FlyingGameRewards.h"
#include "game/progression/celebrations/flyinghat/ItemFlyingHat.h"
#include "game/progression/christmas/ChristmasConsumableGiftsDataManager.h"
#include "game/progression/christmas/unwrap/ItemConsumableGift.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/hud/panel/ItemMilkBottle.h"

REGISTER(InteractableItemsManager)

void InteractableItemsManager::OnLoaded() {
  // UpdateItemSlots indexes the slots up to this count without a further check.
  if (uiSlots.size() < TOTAL_ACTIVE_ITEMS) throw BadContent("'uiSlots' needs three slots");
  std::set<ItemType> types;
  for (const Ref<ItemBehaviour>& item : itemBehaviours) {
    // FindItem returns the first item of a type, so a second one could not be reached.
    if (!types.insert(item->Type()).second) throw BadContent("two items are of the type " + EnumName(item->Type()));
  }
}

void InteractableItemsManager::OnCreate() {
  for (const Ref<ItemBehaviour>& item : itemBehaviours) item->Init();
}

void InteractableItemsManager::OnEnable() {
  for (const Ref<ItemBehaviour>& item : itemBehaviours) {
    item->OnItemVisibilityChange.Add(this, &InteractableItemsManager::UpdateItemSlots);
  }
}

void InteractableItemsManager::OnDisable() {
  for (const Ref<ItemBehaviour>& item : itemBehaviours) {
    // An item may be gone before the panel is, hence the check that OnEnable does without.
    if (item) item->OnItemVisibilityChange.Remove(this);
  }
}

Ref<ItemBehaviour> InteractableItemsManager::FindItem(ItemType type) const {
  const auto found = std::ranges::find(itemBehaviours, type, &ItemBehaviour::Type);
  return found != itemBehaviours.end() ? *found : nullptr;
}

void InteractableItemsManager::HideAll() {
  // ToggleGameObject raises no event, so hiding the items one by one neither deals the slots anew
  // nor brings special items back.
  for (const Ref<ItemBehaviour>& item : itemBehaviours) item->ToggleGameObject(false);
  isPanelHidden = true;
}

void InteractableItemsManager::TryShowAll() {
  // Cleared first, as the calls below show nothing while it is set.
  isPanelHidden = false;
  TryShowMilkBottle();
  // Forced, because HideAll hides the box but leaves foodBoxIsShown set; unforced, the call would
  // take the box as already shown.
  TryShowFoodBox(true);
  TryShowSpecialItems();
}

void InteractableItemsManager::TryShowMilkBottle() {
  if (RoomBase::Instance().AnimalsManager().HasNewborns()) {
    ShowMilkBottleWithDelay();
  } else {
    HideItem(ItemType::MilkBottle);
  }
}

void InteractableItemsManager::ShowMilkBottleWithDelay() {
  const Ref<ItemMilkBottle> bottle = FindItem(ItemType::MilkBottle).As<ItemMilkBottle>();
  if (isPanelHidden || !bottle) return;
  bottle->ShowWithDelay();
  // The bottle may only have begun its delay, which raises no event, so the slots are dealt here
  // for it.
  UpdateItemSlots(false);
}

void InteractableItemsManager::TryShowFoodBox(bool force) {
  if (RoomBase::Instance().AnimalsManager().SpawnedAnimalCount() == 0) {
    if (std::exchange(foodBoxIsShown, false)) HideItem(ItemType::FoodBox);
  } else if (!foodBoxIsShown || force) {
    ShowItem(ItemType::FoodBox);
    foodBoxIsShown = true;
  }
}

void InteractableItemsManager::TryShowSpecialItems() {
  ShowConsumableGift();
  ShowFlyingHat();
  ShowBirthdayCake();
}

void InteractableItemsManager::SetConsumableGiftsDataManager(ChristmasConsumableGiftsDataManager& manager) {
  consumableGiftsDataManager = manager;
}

void InteractableItemsManager::ShowConsumableGift() {
  const Ref<ItemConsumableGift> item = FindItem(ItemType::ConsumableGift).As<ItemConsumableGift>();
  if (!item || !consumableGiftsDataManager) return;
  const auto gifts = consumableGiftsDataManager->GiftsData();
  if (gifts.empty()) return;
  item->SetData(gifts.back());
  ShowItem(ItemType::ConsumableGift);
}

void InteractableItemsManager::ShowFlyingHat() {
  const std::optional<LevelType> area = FlyingGameDataManager::Instance().IsHatUnlocked();
  const Ref<ItemFlyingHat> hat = FindItem(ItemType::FlyingHat).As<ItemFlyingHat>();
  const Asset<Sprite> picture = area && hat ? flyingGameRewards->TryGetUnlockedHat(*area) : nullptr;
  if (!picture) return;
  hat->SetData(*area, picture);
  ShowItem(ItemType::FlyingHat);
}

void InteractableItemsManager::UnloadRewardsData() const { flyingGameRewards->UnloadRewardsData(); }

void InteractableItemsManager::ShowBirthdayCake() {
  if (PlayerDataManager::Instance().IsBirthdayCakeUnlocked()) ShowItem(ItemType::BirthdayCake);
}

void InteractableItemsManager::ShowItem(ItemType type) {
  const Ref<ItemBehaviour> item = FindItem(type);
  // Skipping a visible item also keeps the event from going round in circles: a hidden item leads
  // to UpdateItemSlots(true) and from there back here, while a newly shown one raises the event
  // with false, which asks for no more items.
  if (!isPanelHidden && item && !item->IsVisible()) item->Show();
}

void InteractableItemsManager::HideItem(ItemType type) {
  const Ref<ItemBehaviour> item = FindItem(type);
  if (item && item->IsVisible()) item->Hide();
}

void InteractableItemsManager::UpdateItemSlots(bool updateSpecialItems) {
  size_t taken = 0;
  for (const Ref<ItemBehaviour>& item : itemBehaviours) {
    if (!item->IsVisible()) continue;
    if (taken < TOTAL_ACTIVE_ITEMS) {
      item->SetSlot(uiSlots[taken++]);
    } else {
      // If four items are visible, the first three in the list get slots 0 to 2 and the fourth is
      // turned off without an event. The panel is full then, so the special items are not asked
      // for; they would only be shown and dropped again.
      item->ToggleGameObject(false);
      updateSpecialItems = false;
    }
  }
  if (updateSpecialItems) TryShowSpecialItems();
}

void InteractableItemsManager::CancelInteraction() {
  for (const Ref<ItemBehaviour>& item : itemBehaviours) item->CancelInteraction();
}

void InteractableItemsManager::ActivateNoDecorateGroup() { RoomBase::Instance().TryShowNotifications(); }
