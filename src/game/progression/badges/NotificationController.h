#pragma once

#include "engine/scene/Component.h"
#include "game/progression/badges/NotificationKeys.h"

// The badge on something new. It switches its own object on while its key is pending.
class NotificationController : public Component {
 public:
  void InitNotification(std::string newKey, NotificationType newType, bool customShowCondition = true);
  bool ShouldShow() const;
  void RefreshNotification() { Toggle(ShouldShow()); }
  // Call when the player uses what it marks.
  void TryRemoveNotification();

 private:
  void Toggle(bool isShown);

  bool animate = false;
  Ref<GameObject> contentParent;

  std::string key;
  NotificationType type = NotificationType::Misc;
  DESIGNER_FIELDS(NotificationController, Component, animate, contentParent)
  SHOWN_STATE(key)
};
