/*
 * Ties a badge to a button: the click clears the saved key, so the badge stays away until that key
 * is queued again.
 */
#pragma once

#include "game/progression/badges/NotificationController.h"

class Button;

// A button with a badge that its first click removes.
class NotificationButton : public Component {
 public:
  void OnCreate() override;
  // Looked up at each enabling, so a key cleared or queued meanwhile is noticed.
  void OnEnable() override { notification->InitNotification(notifKey, notificationType); }

 private:
  void ClearNotification() { notification->TryRemoveNotification(); }

  NotificationType notificationType = NotificationType::Misc;
  Ref<Button> button;
  Ref<NotificationController> notification;
  std::string notifKey;
  DESIGNER_FIELDS(NotificationButton, Component, notificationType, button, notification, notifKey)
};
