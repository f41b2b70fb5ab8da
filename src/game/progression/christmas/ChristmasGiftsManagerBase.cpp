/*
 * Loads the gift records, sorts them by day and applies the decorations whose day has been opened.
 * TrySpawnUnlockedGifts passes them one by one to UnlockChristmasGift, which notes the type in
 * unlockedGifts and goes on to the template, the snow and the toys' skins. Init has to come first,
 * because the room it stores picks the folder of the templates.
 */
#include "game/progression/christmas/ChristmasGiftsManagerBase.h"

#include <algorithm>

#include "game/core/data/PlayerDataManager.h"
#include "game/progression/christmas/ChristmasEventDataManager.h"
#include "game/rooms/items/ItemsDisplaySecondRoom.h"
#include "game/rooms/scenery/RoomBackgroundLoader.h"
#include "game/rooms/scenes/SecondRoom.h"

REGISTER(ChristmasGiftsManagerBase)

namespace {

constexpr const char* GIFTS_DATA_FOLDER = "ChristmasGifts/Data";
constexpr const char* TEMPLATES_FOLDER = "ChristmasGifts/Prefabs/";

}  // namespace

void ChristmasGiftsManagerBase::Init(RoomID room) {
  currentRoom = room;
  Object().SetActive(true);
}

void ChristmasGiftsManagerBase::Unload(bool forceDestroy) {
  // unlockedGifts is kept, so a manager that is not destroyed still skips what it has put up.
  giftsData.clear();
  if (forceDestroy) Object().Destroy();
}

void ChristmasGiftsManagerBase::LoadGiftsData() {
  if (!giftsData.empty()) return;
  giftsData = Resources::LoadAll<ChristmasGiftDataBase>(GIFTS_DATA_FOLDER);
  // A gift's type is also its day index, so after this the position in the list matches the
  // calendar's doors.
  std::ranges::stable_sort(giftsData, {}, [](const Gift& gift) { return gift->giftType; });
}

Asset<Template> ChristmasGiftsManagerBase::LoadDecoration(const std::string& name) {
  return Resources::Load<Template>(TEMPLATES_FOLDER + name);
}

// Coins, presents and the egg were given once and for all when their day was opened.
void ChristmasGiftsManagerBase::TrySpawnUnlockedGifts() {
  const ChristmasEventDataManager& christmas = ChristmasEventDataManager::Instance();
  if (!christmas.IsAdventCalendarUnlocked()) return;
  LoadGiftsData();
  for (const Gift& gift : giftsData) {
    if (gift.As<ChristmasDecorationGiftData>() && christmas.IsGiftUnlocked(gift->giftType)) UnlockChristmasGift(gift);
  }
}

void ChristmasGiftsManagerBase::UnlockChristmasGift(const Gift& giftData) {
  // insert reports false for a type that is already there, which is what makes repeated calls
  // harmless.
  if (!unlockedGifts.insert(giftData->giftType).second) return;
  if (const auto decoration = giftData.As<ChristmasDecorationGiftData>()) SpawnChristmasDecoration(*decoration);
}

void ChristmasGiftsManagerBase::InstantiateLoadedDecoration(const Asset<Template>& decoration) {
  Instantiate(decoration, {.parent = decorationsParent});
}

void ChristmasGiftsManagerBase::SpawnChristmasDecoration(const ChristmasDecorationGiftData& data) {
  // A room without a template of this name gets no object, but the snow and the skins below still
  // apply.
  if (const Asset<Template> roomPart = LoadDecoration(EnumName(currentRoom) + "/" + data.templateName)) {
    InstantiateLoadedDecoration(roomPart);
  }
  if (data.giftType == ChristmasGiftTypes::Snow) LetItSnow();

  const Ref<RoomBase> room = RoomBase::Current();
  if (!room) return;
  room->ItemsDisplay().ApplyCustomSkinToSpecialItems(data.affectedSpecialItems);
  // The pointer form of the cast gives null for another kind of display, which then skips the
  // beach toys.
  if (auto* beach = dynamic_cast<ItemsDisplaySecondRoom*>(&room->ItemsDisplay())) {
    beach->ApplyCustomSkinToBeachItems(data.affectedBeachToys);
  }
}

void ChristmasGiftsManagerBase::LetItSnow() const {
  backgroundLoader->LoadSnowBackground();
  const Ref<SecondRoom> room = RoomBase::Current().As<SecondRoom>();
  // The background changes in whichever scene this runs, but the steam needs the second room with
  // its beach unlocked.
  if (room && PlayerDataManager::Instance().IsSecondRoomAreaUnlocked(RoomAreas::Beach))
    room->ShowSteamParticlesInPool();
}
