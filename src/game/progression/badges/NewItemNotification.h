#pragma once

#include "engine/assets/Resources.h"
#include "game/progression/badges/NotificationController.h"

class Image;
class LerpScale;
class Sprite;

NAMED_ENUM(ButtonNotificationType, NewShopItem, NewGame, Key)
NAMED_ENUM(NotificationState, Disabled, CanBeEnabled, Enabled)

// A bubble that hints at something with a picture or a badge. It shows for a while, rests for a minute, and then asks
// to be offered again.
class NewItemNotification : public Component {
 public:
  // Whether HidePermanent has ended the hint with this picture.
  static bool IsUsedUp(const Asset<Sprite>& picture);
  static void UseUp(const Asset<Sprite>& picture);

  NotificationState State() const { return state; }
  ButtonNotificationType Type() const { return notificationType; }
  void SetEnabledTime(float seconds) { enabledTime = seconds; }

  void Show(ButtonNotificationType type, Asset<Sprite> picture, float offsetY = 0);
  // With its badge in place of a picture; false, and no change, unless that is pending.
  bool ShowNewContentNotification();
  void Hide(bool instant = false);
  // The picture that it showed last is never hinted at again.
  void HidePermanent();
  void HideNewContentNotification();
  void ResetScale() { SetScale(0); }

  void OnCreate() override;
  void OnUpdate() override;

 private:
  static constexpr float CONST_MAX_SIZE = 135;

  void SetImage(Asset<Sprite> picture);
  void Open();
  void SetScale(float value);
  void SmoothScaleTo(float target);
  void UpdateEnabled();
  void UpdateDisabled();
  void AskToBeOffered();

  NotificationLocation notificationKey = NotificationLocation::AnimalShopButton;
  OptionalRef<NotificationController> notification;
  Ref<Image> placeholder;
  Ref<LerpScale> lerpScale;
  float smoothTime = 0.2f;
  float endScale = 1;
  float enabledTime = 10;
  float disabledTime = 60;

  ButtonNotificationType notificationType = ButtonNotificationType::NewShopItem;
  NotificationState state = NotificationState::Disabled;
  float scale = 0;
  float velocity = 0;
  float enabledTimer = 0;
  float disabledTimer = 0;
  float initialPlaceholderY = 0;
  DESIGNER_FIELDS(NewItemNotification, Component, notificationKey, notification, placeholder, lerpScale, smoothTime,
                  endScale, enabledTime, disabledTime)
  SHOWN_STATE(state, notificationType, scale)
};
