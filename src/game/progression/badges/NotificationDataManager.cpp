/*
 * Keeps the pending badges in one saved map per type. A key's presence alone makes it pending; the
 * number beside it plays no part in the lookup.
 */
#include "game/progression/badges/NotificationDataManager.h"

Saved<NotificationDataManager::Keys>& NotificationDataManager::Group(NotificationType type) {
  if (type == NotificationType::Clothes) return clothesNotifications;
  return type == NotificationType::Masks ? maskNotifications : miscNotifications;
}

void NotificationDataManager::AddPendingNotification(const std::string& key, NotificationType type) {
  // Queuing again never lowers the number: a stored 1 becomes 2, a stored 3 stays.
  Group(type).Edit([&](Keys& keys) { keys[key] = std::max(keys.GetOr(key), NOTIFICATION_ITTERATION); });
}

void NotificationDataManager::ClearNotification(const std::string& key, NotificationType type) {
  Group(type).Edit([&](Keys& keys) { keys.erase(key); });
}

bool NotificationDataManager::PendingNotificationExists(const std::string& key, NotificationType type) {
  return Group(type)->contains(key);
}
