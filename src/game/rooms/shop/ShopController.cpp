/*
 * Sells eggs for coins and decides where a tap on any other kind leads. Initialize must run first:
 * it settles the order of animalsData and fills shopAnimals with the kinds for sale. ShowShop then
 * has RefreshShop pair each button with the entry at the same index and listen for taps, until
 * OnDisable takes the listeners off. OnEntryClick passes a tap to OnBuy, GoToFoodGame or
 * ShowAnimalCombinationHint. Whether a kind is owned is known from two places, the visit's
 * IsPurchased mark and the creature records, and a sale asks both.
 */
#include "game/rooms/shop/ShopController.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/core/audio/SoundController.h"
#include "game/core/coins/CoinsBar.h"
#include "game/core/data/PlayerDataManager.h"
#include "game/core/data/TempDataManager.h"
#include "game/core/popups/PopupsManager.h"
#include "game/creatures/machines/MatchingSchemeData.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/creatures/roster/AnimalsManager.h"
#include "game/minigames/list/GamesManager.h"
#include "game/progression/badges/NewItemNotification.h"
#include "game/progression/badges/NotificationDataManager.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/progression/eggs/EggRewardsData.h"
#include "game/progression/portal/PortalData.h"
#include "game/rooms/scenes/MainRoom.h"
#include "game/rooms/scenes/SecondRoom.h"
#include "game/rooms/shop/AnimalSpawnData.h"
#include "game/rooms/shop/ShopItemButton.h"

REGISTER(ShopController)

namespace {

constexpr float HINT_SCROLL_TIME = 0.25f;
// Of an egg that was neither bought nor won.
constexpr int NO_SPAWN_ID = -1;

}  // namespace

void ShopController::OnLoaded() {
  PopupController::OnLoaded();
  // One check is enough, since Initialize can reorder or shorten the list but not lengthen it.
  // Spare buttons are allowed.
  if (shopButtons.size() < animalsData.size()) throw BadContent("every entry of 'animalsData' needs a button");
}

void ShopController::Initialize() {
  // Goes over the whole list, before HandleChristmasEggData may drop an entry from it.
  AddEggsOwnedFromStart();
  // IsPurchasableInShop reads this in the loop below, so it has to be set before that. It then
  // holds until the next Initialize.
  isChristmasEvent = ChristmasEventDataManager::Instance().IsChristmasEventEnabled();
  animalsData = HandleChristmasEggData(animalsData);
  const GamesManager& games = RoomBase::Instance().GamesManager();
  animalUnlockFood = games.TryGetRequiredAnimalType(GamesList::Food).value_or(AnimalTypes::None);
  for (const Asset<AnimalSpawnData>& entry : animalsData) {
    // The buttons show them only once the shop is open.
    for (const Sprite* sprite : {entry->Egg().Get(), entry->GrownUp().Get(), entry->LockKeySprite().Get()}) {
      // The key picture is optional, so the list may hold a null.
      if (sprite) sprite->GetTexture()->KeepAtHand();
    }
    if (!IsPurchasableInShop(*entry)) continue;
    // A kind that is not for sale gets no place in the map; IsPurchased then answers false for it
    // and OnBuy ignores it.
    shopAnimals[entry->AnimalType()] = {entry, entry->OwnedByDefault() || IsAnimalUnlocked(entry->AnimalType())};
  }
}

void ShopController::AddEggsOwnedFromStart() const {
  for (const Asset<AnimalSpawnData>& entry : animalsData) {
    const AnimalTypes kind = entry->AnimalType();
    // A kind that already has a record is passed over, so a creature that has grown is not turned
    // back into an egg on a later visit.
    if (!entry->IsGivenAtStart() || IsAnimalUnlocked(kind)) continue;
    AnimalDataManager::Instance().AddNewAnimalData(kind, AnimalData::NewEgg(NO_SPAWN_ID, kind));
    // If several eggs are given at once, the camera is left with the last of them.
    TempDataManager::Instance().AnimalForCameraFocus = kind;
    NotificationDataManager::Instance().ClearNotification(NotificationKeys::ShopAnimal(kind), NotificationType::Misc);
  }
}

bool ShopController::IsPurchasableInShop(const AnimalSpawnData& entry) const {
  // During the event its creature is a prize, so it cannot be bought even if its entry is priced
  // in coins.
  const bool isEventPrize = isChristmasEvent && entry.AnimalType() == ChristmasEventDataManager::EventAnimalType();
  return entry.IsSoldForCoins() && !isEventPrize;
}

bool ShopController::IsPurchased(const AnimalSpawnData& entry) const {
  const ShopAnimalData* animal = shopAnimals.Find(entry.AnimalType());
  return animal && animal->IsPurchased;
}

bool ShopController::IsAnimalUnlocked(AnimalTypes kind) { return AnimalDataManager::Instance().AnimalExists(kind); }

bool ShopController::IsAnimalAvailableForPurchase(const ShopAnimalData& animal) {
  return !animal.IsPurchased && !IsAnimalUnlocked(animal.Data->AnimalType()) &&
         PlayerDataManager::Instance().Coins() >= animal.Data->Price();
}

bool ShopController::IsRestaurantReward(AnimalTypes kind) const {
  return eggRewardsData->LockedAnimals().contains(kind);
}

// Not before the restaurants are in the game: the chef's hat and a tap on the egg would lead nowhere.
bool ShopController::IsRestaurantOpen() const {
  return GamesManager::HasScene(GamesList::Food) &&
         AnimalDataManager::Instance().AnimalExists(animalUnlockFood, AnimalLifeTypes::Adult);
}

bool ShopController::BringsKey(AnimalTypes kind) const {
  if (kind == portalData->UnlockAfterAnimal1() || kind == portalData->UnlockAfterAnimal2()) return true;
  // In another room the cast gives null, so the door's key is shown only in the main room while
  // the door is visible. The two portal kinds show theirs anywhere.
  const Ref<MainRoom> mainRoom = RoomBase::Current().As<MainRoom>();
  return kind == SecondRoom::UNLOCKING_ANIMAL && mainRoom && mainRoom->RoomDoorVisible();
}

Ref<ShopItemButton> ShopController::FindButton(AnimalTypes kind) const {
  const auto found = std::ranges::find(shopButtons, kind, [](const auto& button) { return button->AnimalType(); });
  // Null means that no button has this kind; every caller tests for it.
  return found != shopButtons.end() ? *found : nullptr;
}

void ShopController::ShowShop() {
  // RefreshShop adds a listener to each button in use, so running it again on an open shop would
  // make one tap count twice.
  if (Object().IsActiveSelf()) return;
  RefreshShop();
  newItemNotification->HidePermanent();
  newItemNotification->HideNewContentNotification();
  popupManager->ShowPopup(Popups::Shop);
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
}

void ShopController::RefreshShop() {
  for (size_t i = 0; i < shopButtons.size(); ++i) {
    ShopItemButton& button = *shopButtons[i];
    // With 12 buttons and 10 entries, the buttons at indexes 10 and 11 are switched off.
    button.Object().SetActive(i < animalsData.size());
    if (i >= animalsData.size()) continue;
    // A copy, not a reference: the listener below keeps it, and Initialize replaces the vector's
    // contents.
    const Asset<AnimalSpawnData> entry = animalsData[i];
    const AnimalTypes kind = entry->AnimalType();
    button.SetKeySprite(entry->LockKeySprite(), kind != SecondRoom::UNLOCKING_ANIMAL);
    button.SetAnimalData(entry, {.isPurchasableInShop = IsPurchasableInShop(*entry),
                                 .isPurchased = IsPurchased(*entry),
                                 .showKey = BringsKey(kind),
                                 .showHat = IsRestaurantOpen() && IsRestaurantReward(kind)});
    button.OnClick().Add(this, [this, entry] { OnEntryClick(*entry); });
  }
}

void ShopController::OnDisable() {
  PopupController::OnDisable();
  // Without this the next opening would add a second listener beside the first.
  for (const auto& button : shopButtons) button->OnClick().RemoveAll();
}

void ShopController::OnEntryClick(const AnimalSpawnData& entry) {
  const AnimalTypes kind = entry.AnimalType();
  // A kind that the player has leads nowhere from here: OnBuy and GoToFoodGame return early for
  // it, and the last branch leaves it out.
  if (IsPurchasableInShop(entry)) {
    OnBuy(kind);
  } else if (IsRestaurantReward(kind)) {
    GoToFoodGame(kind);
  } else if (!IsAnimalUnlocked(kind)) {
    ShowAnimalCombinationHint(kind);
  }
}

void ShopController::GoToFoodGame(AnimalTypes kind) const {
  if (IsAnimalUnlocked(kind) || !IsRestaurantOpen()) return;
  // Stored before the game starts, so that the choice is there when the scene changes.
  TempDataManager::Instance().SelectedLockedAnimalForHint = kind;
  RoomBase::Instance().GamesManager().PlayGame(GamesList::Food);
}

void ShopController::OnBuy(AnimalTypes kind) {
  ShopAnimalData* animal = shopAnimals.Find(kind);
  // The kind may have come another way since this visit began; an egg would take the place of its record.
  if (!animal || animal->IsPurchased || IsAnimalUnlocked(kind)) return;
  // Ownership has been ruled out above, so a refusal here means too few coins.
  if (!IsAnimalAvailableForPurchase(*animal)) {
    coinsBar->CoinsNotEnough();
    SoundController::Instance().PlayUISound(UISounds::NotEnough);
    return;
  }
  // Saved before the egg is spawned, so that the flag is already there when the egg is made.
  if (kind == AnimalTypes::Parrot) SavedDataHelper::SetBool(BOUGHT_PARROT_KEY, true);
  animal->IsPurchased = true;
  RoomBase::Instance().AnimalsManager().SpawnNewAnimal(kind, false, CameraMoveTypesOnSpawn::Instant);
  PlayerDataManager::Instance().AddCoins(-animal->Data->Price(), true);
  coinsBar->UpdateCoinsText();
  popupManager->CloseActivePopup();
  // Comes after the payment and the IsPurchased mark, so the bubble goes by what is left: of 300
  // coins, an egg for 200 leaves 100 to judge the others by.
  TryNotifyIfCanPurchaseNewEgg();
}

Ref<NewItemNotification> ShopController::EggNotification() const { return newItemNotification; }

void ShopController::TryNotifyIfCanPurchaseNewEgg() {
  const bool isInSecondRoom = RoomBase::Instance().RoomID() == RoomID::Second;
  // In the second room the bubble waits for the end of the teleport tutorial.
  if (isInSecondRoom && !PlayerDataManager::Instance().CompletedTeleportingTutorial()) return;

  const auto affordable =
      std::ranges::find_if(shopAnimals, [](const auto& item) { return IsAnimalAvailableForPurchase(item.second); });
  const bool isAnyAffordable = affordable != shopAnimals.end();
  // In any other state the bubble is left as it is while some egg can be afforded, and hidden when
  // none can.
  if (newItemNotification->State() != NotificationState::CanBeEnabled) {
    if (!isAnyAffordable) newItemNotification->Hide();
  } else if (isAnyAffordable && !NewItemNotification::IsUsedUp(affordable->second.Data->Egg())) {
    newItemNotification->Show(ButtonNotificationType::NewShopItem, affordable->second.Data->Egg());
  } else {
    // Reached when nothing can be afforded, or when the egg that was found is used up.
    newItemNotification->ShowNewContentNotification();
  }
}

void ShopController::UpdateTeleportStatus(AnimalTypes kind) const {
  if (const Ref<ShopItemButton> button = FindButton(kind)) button->UpdateTeleportStatus();
}

void ShopController::UpdateShopAnimal(AnimalTypes kind, bool isPurchased) {
  // Kinds that are not for sale have no entry, and the call passes over them.
  if (ShopAnimalData* animal = shopAnimals.Find(kind)) animal->IsPurchased = isPurchased;
}

void ShopController::TryShowKeyHint(AnimalTypes kind) const {
  if (const Ref<ShopItemButton> button = FindButton(kind)) button->ShowKeyHint();
}

void ShopController::ShowAnimalCombinationHint(AnimalTypes kind) {
  const std::optional<AnimalCombination> recipe = matchingSchemeData->TryGetAnimalCombination(kind);
  if (!recipe) return;
  const Ref<ShopItemButton> first = FindButton(recipe->type1);
  const Ref<ShopItemButton> second = FindButton(recipe->type2);
  if (!first || !second) return;

  // The buttons are captured by value, because the tween may call this after the method has
  // returned.
  const auto pointOutParents = [first, second] {
    first->PlayMergeHintAnimation();
    second->PlayMergeHintAnimation();
  };
  // An earlier hint may still be playing. Its look is cleared and its scroll cancelled, so that
  // two tweens do not pull at the content together.
  for (const auto& button : shopButtons) button->ResetColorAndScale();
  Tween::CancelAll(content);
  // How far to scroll for the upper parent's shelf to be where the first one is at rest, clear of the awning.
  const float upperShelf = std::max(first->Rect().AnchoredPosition().y, second->Rect().AnchoredPosition().y);
  // With the first button at y -150 and the parents at -450 and -750, the upper shelf is -450 and
  // the target 300.
  const float target = shopButtons.front()->Rect().AnchoredPosition().y - upperShelf;
  // The content is only ever moved back, never further on: for a target of 300 it stays put at
  // 200, but scrolls from 500 to 300 before the parents are pointed out.
  if (content->AnchoredPosition().y <= target) {
    pointOutParents();
  } else {
    // Movement left over from a swipe would work against the tween.
    if (scrollView) scrollView->StopMovement();
    Tween::MoveAnchoredY(content, target, HINT_SCROLL_TIME)
        .Ease(EaseType::easeOutSine)
        .OnComplete(this, pointOutParents);
  }
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
}
