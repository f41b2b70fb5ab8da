/*
 * Runs the hint bubble through three states: Enabled while it grows and shows, Disabled while it
 * shrinks and rests, and CanBeEnabled once it may be offered again. Show and
 * ShowNewContentNotification choose the content and meet in Open, and Hide starts the way back.
 * OnUpdate drives the two timed states by frame time and leaves CanBeEnabled alone, so a rested
 * bubble waits for a new call to show it.
 */
#include "game/progression/badges/NewItemNotification.h"

#include "engine/ui/Image.h"
#include "game/core/animators/LerpScale.h"
#include "game/minigames/list/GamesManager.h"
#include "game/rooms/core/RoomBase.h"
#include "game/rooms/shop/ShopController.h"
#include "game/storage/SavedData.h"

REGISTER(NewItemNotification)

namespace {

constexpr float ARRIVED = 0.01f;

// Keyed by the sprite's name, so two pictures of the same name are used up together.
std::string UsedUpKey(const Sprite& picture) { return "notif_" + picture.Name(); }

}  // namespace

bool NewItemNotification::IsUsedUp(const Asset<Sprite>& picture) { return SavedData::GetInt(UsedUpKey(*picture)) > 0; }

void NewItemNotification::UseUp(const Asset<Sprite>& picture) { SavedData::SetInt(UsedUpKey(*picture), 1); }

void NewItemNotification::OnCreate() {
  // Kept so that the offsets given to Show start from the same height each time instead of adding
  // up.
  initialPlaceholderY = placeholder->Rectangle().AnchoredPosition().y;
  Hide(true);
  if (notification) notification->InitNotification(EnumName(notificationKey), NotificationType::Misc);
}

void NewItemNotification::Show(ButtonNotificationType type, Asset<Sprite> picture, float offsetY) {
  if (notification) notification->Object().SetActive(false);
  notificationType = type;
  SetImage(std::move(picture));
  placeholder->Rectangle().SetAnchoredY(initialPlaceholderY + offsetY);
  placeholder->Object().SetActive(true);
  Open();
}

bool NewItemNotification::ShowNewContentNotification() {
  if (!notification || !notification->ShouldShow()) return false;
  placeholder->Object().SetActive(false);
  notification->Object().SetActive(true);
  Open();
  return true;
}

void NewItemNotification::SetImage(Asset<Sprite> picture) {
  placeholder->SetSprite(std::move(picture));
  const Vec2 size = placeholder->NativeSize();
  // Fits the longer side to 135 and keeps the proportions, cut to whole units: 200 by 150 becomes
  // 135 by 101.
  placeholder->Rectangle().SetSize(glm::trunc(size * CONST_MAX_SIZE / std::max(size.x, size.y)));
}

void NewItemNotification::Open() {
  // UpdateEnabled grows the bubble only while LerpScale is Neutral, so a lerp left from the last
  // showing is ended first.
  lerpScale->EndLerp();
  ResetScale();
  enabledTimer = 0;
  state = NotificationState::Enabled;
}

// Leaves disabledTimer alone: a bubble hidden while it rests keeps the time it has rested.
// UpdateEnabled and HidePermanent zero the timer themselves for a full rest.
void NewItemNotification::Hide(bool instant) {
  lerpScale->EndLerp();
  state = NotificationState::Disabled;
  if (instant) ResetScale();
}

void NewItemNotification::HidePermanent() {
  if (placeholder->GetSprite()) UseUp(placeholder->GetSprite());
  disabledTimer = 0;
  Hide();
}

void NewItemNotification::HideNewContentNotification() {
  if (notification) notification->TryRemoveNotification();
}

void NewItemNotification::SetScale(float value) {
  scale = value;
  Object().SetLocalScale(scale);
}

void NewItemNotification::SmoothScaleTo(float target) {
  SetScale(Math::SmoothDamp(scale, target, velocity, smoothTime));
}

void NewItemNotification::OnUpdate() {
  if (state == NotificationState::Enabled) {
    UpdateEnabled();
  } else if (state == NotificationState::Disabled) {
    UpdateDisabled();
  }
}

void NewItemNotification::UpdateEnabled() {
  enabledTimer += Time::Delta();
  if (enabledTimer >= enabledTime) {
    disabledTimer = 0;
    Hide();
  } else if (lerpScale->State() == LerpState::Neutral) {
    SmoothScaleTo(endScale);
    // From here the growth gives way to the lerp, as this branch needs the Neutral state.
    if (std::abs(scale - endScale) < ARRIVED) lerpScale->StartLerp();
  }
}

void NewItemNotification::UpdateDisabled() {
  SmoothScaleTo(0);
  disabledTimer += Time::Delta();
  if (disabledTimer < disabledTime) return;
  disabledTimer = 0;
  // Set before asking, because AskToBeOffered looks for CanBeEnabled and would otherwise pass over
  // this bubble if it is the games' own.
  state = NotificationState::CanBeEnabled;
  AskToBeOffered();
}

void NewItemNotification::AskToBeOffered() {
  const Ref<RoomBase> room = RoomBase::Current();
  if (!room) return;
  // A games bubble skips the shop, while the other types prompt the shop first and then the games.
  if (notificationType != ButtonNotificationType::NewGame) room->ShopController().TryNotifyIfCanPurchaseNewEgg();
  GamesManager& games = room->GamesManager();
  if (games.GamesNotification().State() == NotificationState::CanBeEnabled) games.TryShowNotification();
}
