/*
 * Draws one place's button and reports a tap on it, passing itself along. The popup calls SetData
 * first, then SetLockIcon if a lock holds, and SetLockState last, because ToggleLock reads the
 * room, the icon's scale and the animation flag that the earlier calls leave behind.
 */
#include "game/rooms/hud/map/MapPopupAreaButton.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/audio/SoundController.h"
#include "game/rooms/core/RoomAreaData.h"

REGISTER(MapPopupAreaButton)

namespace {

constexpr Color LOCKED_TINT{0.5f, 0.5f, 0.5f, 1};
constexpr float PULSATE_TIME = 2;

void ShowAtOwnSize(Image& image, Asset<Sprite> sprite) {
  image.SetSprite(std::move(sprite));
  image.SetNativeSize();
}

}  // namespace

void MapPopupAreaButton::OnCreate() { button->onClick.Add(this, &MapPopupAreaButton::OnButtonClick); }

// The pulse may stop at any scale; SetLockIcon sets the proper one before the next lock is shown.
void MapPopupAreaButton::OnDisable() { Tween::CancelAll(lockIcon); }

void MapPopupAreaButton::SetData(RoomAreaData& data) {
  room = data.Room();
  ShowAtOwnSize(*innerBtnImage, data.LoadInnerButtonSprite());
  ShowAtOwnSize(*border, data.LoadBorderSprite());
}

void MapPopupAreaButton::SetLockIcon(const MapButtonLockSprite& icon) {
  ShowAtOwnSize(*lockIcon, icon.sprite);
  lockIcon->Object().SetLocalScale(Vec3(icon.scale, 1));
  lockIcon->Object().SetLocalEulerAngles(icon.rotation);
  lockIcon->Rectangle().SetAnchoredPosition(icon.position);
  lockIconEffects->SetAnchoredPosition(icon.effectsPosition);
  isAnimationEnabled = icon.isAnimationEnabled;
}

void MapPopupAreaButton::SetLockState(MapButtonLockStates value) {
  state = value;
  ToggleLock(state != MapButtonLockStates::None);
}

void MapPopupAreaButton::ToggleLock(bool isLocked) {
  ControlColors colors = button->Colors();
  colors.normal = colors.highlighted = isLocked ? LOCKED_TINT : Color::WHITE;
  button->SetColors(colors);
  lockIcon->Object().SetActive(isLocked);
  lockIconEffects->Object().SetActive(isLocked);
  borderBow->Object().SetActive(isLocked && room.room == RoomID::CatRoom);
  if (!isLocked || !isAnimationEnabled) return;
  // An older pulse is dropped first, so that two do not drive the same scale. With an icon scale
  // of 1 the lock swings between 1 and 1.08.
  Tween::CancelAll(lockIcon);
  Tween::Scale(lockIcon, lockIcon->Object().LocalScale() * LOCK_ICON_PULSATE_SCALE, PULSATE_TIME)
      .Ease(EaseType::easeInOutSine)
      .PingPong();
}

void MapPopupAreaButton::OnButtonClick() {
  SoundController::Instance().PlayUISound(UISounds::ButtonClick);
  OnRoomAreaSelected.Raise(*this);
}
