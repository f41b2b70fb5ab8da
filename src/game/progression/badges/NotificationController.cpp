/*
 * Switches a badge's object by whether its key is pending in NotificationDataManager, and pulses
 * it if animate is set. InitNotification has to come first, as the later lookups use the key and
 * type it stores.
 */
#include "game/progression/badges/NotificationController.h"

#include "engine/animation/Tween.h"
#include "game/progression/badges/NotificationDataManager.h"

REGISTER(NotificationController)

namespace {

constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_TIME = 1;

}  // namespace

void NotificationController::InitNotification(std::string newKey, NotificationType newType, bool customShowCondition) {
  key = std::move(newKey);
  type = newType;
  // A false customShowCondition hides the badge but leaves its key pending.
  Toggle(customShowCondition && ShouldShow());
}

bool NotificationController::ShouldShow() const {
  return NotificationDataManager::Instance().PendingNotificationExists(key, type);
}

void NotificationController::TryRemoveNotification() {
  if (!ShouldShow()) return;
  NotificationDataManager::Instance().ClearNotification(key, type);
  Toggle(false);
}

// Each showing starts afresh, or the pulses would pile up and lose their swing.
void NotificationController::Toggle(bool isShown) {
  Object().SetActive(isShown);
  if (!animate) return;
  Tween::CancelAll(contentParent);
  contentParent->SetLocalScale(1);
  // Swings the content between its normal size and 1.2 times that.
  if (isShown) Tween::Scale(contentParent, PULSE_SCALE, PULSE_TIME).Ease(EaseType::easeInOutSine).PingPong();
}
