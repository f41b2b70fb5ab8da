#pragma once

#include "game/core/data/Saved.h"
#include "game/progression/badges/NotificationKeys.h"

// The saved badges that the player has yet to follow.
class NotificationDataManager : public Singleton<NotificationDataManager> {
 public:
  // Counts the updates of the game that brought badges.
  static constexpr int NOTIFICATION_ITTERATION = 2;

  static std::string GetSaveKey(NotificationType type) { return "Notifications_" + EnumName(type); }

  void AddPendingNotification(const std::string& key, NotificationType type);
  void ClearNotification(const std::string& key, NotificationType type);
  bool PendingNotificationExists(const std::string& key, NotificationType type);

 private:
  using Keys = OrderedMap<std::string, int>;

  Saved<Keys>& Group(NotificationType type);

  Saved<Keys> clothesNotifications{GetSaveKey(NotificationType::Clothes)};
  Saved<Keys> maskNotifications{GetSaveKey(NotificationType::Masks)};
  Saved<Keys> miscNotifications{GetSaveKey(NotificationType::Misc)};
};
