#pragma once

#include <array>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/SingleInstance.h"
#include "game/activities/dressup/panel/ClothTypeButtonDataHolder.h"
#include "game/progression/badges/NotificationKeys.h"

// What one update of the game brought.
class NotificationData : public Resource {
 public:
  bool newDerivozoAdded = false;
  DressupNotificationLocation dressupLocation = DressupNotificationLocation::Wardrobe;
  std::vector<AnimalTypes> shopAnimalNotifications;
  std::vector<GamesList> gamesPanelNotifications;
  std::vector<int> maskNotifications;
  std::vector<int> maskStickerNotifications;
  std::vector<std::string> dressupCategoryNotifications;
  std::vector<std::string> dressupNotifications;
  std::vector<std::string> dressupSetNotifications;
  DESIGNER_FIELDS(NotificationData, Resource, newDerivozoAdded, dressupLocation, shopAnimalNotifications,
                  gamesPanelNotifications, maskNotifications, maskStickerNotifications, dressupCategoryNotifications,
                  dressupNotifications, dressupSetNotifications)
};

// Queues the badges of an update, once, for a player who knew the game before it. It outlives the scenes.
class NotificationInitializer : public Component, public SingleInstance<NotificationInitializer> {
 public:
  // This update's badges, and those of any earlier one that the player skipped.
  void InitNotifications();
  // For clothes that are won in play.
  void QueueRuntimeClothesNotification(const std::string& cloth, ClothType type);

  void OnCreate() override;

 private:
  Asset<NotificationData> activeNotifications;
  std::array<Asset<NotificationData>, 2> oldNotifications;
  Asset<ClothTypeButtonDataHolder> clothTypeDataHolder;
  DESIGNER_FIELDS(NotificationInitializer, Component, activeNotifications, oldNotifications, clothTypeDataHolder)
};
