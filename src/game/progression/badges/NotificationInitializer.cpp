/*
 * Queues badges for what updates brought, with one saved flag per update so that each set is
 * handled once. OnCreate only sets the current flag in a player's first session; in a later one
 * without that flag it runs InitNotifications, which takes the active set and then the old sets
 * still unflagged. QueueNotifications filters each set by what the player has reached. Clothes won
 * in play skip the flags but still need the wardrobe.
 */
#include "game/progression/badges/NotificationInitializer.h"

#include "game/creatures/records/AnimalDataManager.h"
#include "game/minigames/list/GamesManager.h"
#include "game/progression/badges/NotificationDataManager.h"

REGISTER(NotificationData)
REGISTER(NotificationInitializer)

namespace {

constexpr int ADULTS_FOR_WARDROBE = 3;

std::string InitSaveKey(int iteration = NotificationDataManager::NOTIFICATION_ITTERATION) {
  return "Notifications_initialized_" + std::to_string(iteration);
}

void Queue(NotificationType type, const std::string& key) {
  NotificationDataManager::Instance().AddPendingNotification(key, type);
}

bool HasWardrobe() {
  return AnimalDataManager::Instance().GetAnimalsCount(AnimalLifeTypes::Adult) >= ADULTS_FOR_WARDROBE;
}

void QueueCreatures(const NotificationData& set) {
  for (const AnimalTypes kind : set.shopAnimalNotifications) {
    // A creature that the player already has, at whatever stage of life, is no news in the shop.
    if (AnimalDataManager::Instance().GetAnimalLifeType(kind) != AnimalLifeTypes::None) continue;
    Queue(NotificationType::Misc, NotificationKeys::ShopAnimal(kind));
  }
}

void QueueGames(const NotificationData& set) {
  if (set.gamesPanelNotifications.empty()) return;
  Queue(NotificationType::Misc, EnumName(NotificationLocation::GamesPanelButton));
  for (const GamesList game : set.gamesPanelNotifications) {
    // A game is marked only if it was played before, except Flying, which is marked either way.
    if (GamesManager::IsGamePlayed(game) || game == GamesList::Flying)
      Queue(NotificationType::Misc, NotificationKeys::Game(game));
  }
}

void QueueMasks(const NotificationData& set) {
  for (const int id : set.maskNotifications) Queue(NotificationType::Masks, NotificationKeys::Mask(id));
  for (const int id : set.maskStickerNotifications) Queue(NotificationType::Masks, NotificationKeys::MaskSticker(id));
}

void QueueClothes(const NotificationData& set) {
  using namespace NotificationKeys;
  constexpr NotificationType CLOTHES = NotificationType::Clothes;
  // Single items decide whether the wardrobe's own button is marked; categories and sets add only
  // their own badges.
  if (!set.dressupNotifications.empty()) Queue(CLOTHES, EnumName(set.dressupLocation));
  for (const std::string& category : set.dressupCategoryNotifications) Queue(CLOTHES, ClothesCategory(category));
  for (const std::string& name : set.dressupNotifications) Queue(CLOTHES, ClothesItem(name));
  for (const std::string& name : set.dressupSetNotifications) Queue(CLOTHES, ClothesSet(name));
}

// Nothing is marked in a place that the player has not come to yet.
void QueueNotifications(const NotificationData& set) {
  QueueCreatures(set);
  QueueGames(set);
  if (GamesManager::IsGamePlayed(GamesList::Postcard)) QueueMasks(set);
  if (HasWardrobe()) QueueClothes(set);
  if (set.newDerivozoAdded) Queue(NotificationType::Misc, EnumName(NotificationLocation::AnimalShopButton));
}

}  // namespace

void NotificationInitializer::OnCreate() {
  // Comes before everything else, so an instance that fails to claim the place neither outlives
  // its scene nor queues badges.
  if (!ClaimInstance()) return;
  Object().KeepAcrossScenes();
  if (SavedData::CurrentSession().session_num == 1) {
    SavedDataHelper::SetBool(InitSaveKey(), true);  // To a new player everything is new.
  } else if (!SavedDataHelper::GetBool(InitSaveKey())) {
    InitNotifications();
  }
}

void NotificationInitializer::InitNotifications() {
  QueueNotifications(*activeNotifications);
  // With the flag set, what the filters left out is not queued later, even once the player reaches
  // that place.
  SavedDataHelper::SetBool(InitSaveKey(), true);
  // The index doubles as the iteration: the two old sets use flags 0 and 1, below the current 2. A
  // third set without a raised constant would share flag 2, just set above, and be skipped.
  for (int iteration = 0; iteration < std::ssize(oldNotifications); ++iteration) {
    if (SavedDataHelper::GetBool(InitSaveKey(iteration))) continue;
    QueueNotifications(*oldNotifications[iteration]);
    SavedDataHelper::SetBool(InitSaveKey(iteration), true);
  }
}

void NotificationInitializer::QueueRuntimeClothesNotification(const std::string& cloth, ClothType type) {
  if (!HasWardrobe()) return;
  // Has to match the key that the category's button looks up: button 3 gives "RegularDressup_3",
  // which ClothesCategory turns into "ClothesTypesRegularDressup_3".
  const std::string category = "RegularDressup_" + std::to_string(clothTypeDataHolder->ButtonIdOf(type));
  // Three badges mark the way to the new piece: the wardrobe, the piece itself and its category.
  Queue(NotificationType::Clothes, EnumName(DressupNotificationLocation::Wardrobe));
  Queue(NotificationType::Clothes, NotificationKeys::ClothesItem(cloth));
  Queue(NotificationType::Clothes, NotificationKeys::ClothesCategory(category));
}
