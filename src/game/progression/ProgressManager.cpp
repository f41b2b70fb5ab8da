/*
 * Hands out what a creature's growing up earns. OnGrownUp goes from rewards that concern the whole
 * game, which are saved even with no room open, to those that act on the current room. The
 * first-adult check relies on the animal data already counting this creature when the call comes.
 */
#include "game/progression/ProgressManager.h"

#include "game/creatures/adult/AnimalBehaviour.h"
#include "game/creatures/records/AnimalDataManager.h"
#include "game/progression/gifts/GiftsDataManager.h"
#include "game/progression/gifts/GiftsManager.h"
#include "game/rooms/hud/RoomUIManager.h"
#include "game/rooms/items/ItemsDisplayMainRoom.h"
#include "game/rooms/scenes/MainRoom.h"
#include "game/rooms/scenes/SecondRoom.h"

namespace {

void GiveFirstAdultRewards(Ref<RoomBase> room) {
  // Two gifts are recorded to match the two items created below, and saved before the room check
  // so that they hold without a room.
  GiftsDataManager::Instance().AddLevelItemGift(0, RoomID::Main).AddLevelItemGift(0, RoomID::Main).SaveGifts();
  SavedData::SetInt(RoomBase::GAMES_UNLOCKED, 1);
  if (!room) return;
  room->CreateItemLevelGift(UnlockableItemType::Bed1);
  room->CreateItemLevelGift(UnlockableItemType::Trampoline);
  room->UIManager().ToggleGamesButton(true);
}

void UpdateRoom(RoomBase& room) {
  GiftsDataManager& gifts = GiftsDataManager::Instance();
  // The saved flag keeps the coin gift to one, however many creatures grow up.
  if (!gifts.IsFirstCoinsGiftGiven()) {
    room.GiftsManager().CreateGiftWithDailyReward();
    gifts.SetIsFirstCoinsGiftGiven(true);
  }
  room.ItemsDisplay().TryGiveAnimalItems();
  room.ExtendRoom(true);
}

}  // namespace

void ProgressManager::OnGrownUp(AnimalBehaviour& animal) {
  const Ref<RoomBase> room = RoomBase::Current();
  const int adults = AnimalDataManager::Instance().GetAnimalsCount(AnimalLifeTypes::Adult);
  if (progression == ProgressionType::Normal && adults == 1) GiveFirstAdultRewards(room);

  const Ref<MainRoom> mainRoom = room.As<MainRoom>();
  if (mainRoom && animal.AnimalType() == SecondRoom::UNLOCKING_ANIMAL) mainRoom->TryDoSecondRoomUnlockSequence();
  if (!room) return;
  UpdateRoom(*room);
  // The cast gives null for another kind of display, so the portal box is tried only with the main
  // room's.
  if (auto* toys = dynamic_cast<ItemsDisplayMainRoom*>(&room->ItemsDisplay())) toys->TrySpawnPortalBox(animal);
}
