/*
 * Moves the small calendar between its place at the tree and a hiding place, and opens the advent
 * calendar popup on touch. Show cancels the pulse, which starts again once the calendar has
 * landed. After HidePermanently, both Show and touches have no effect.
 */
#include "game/progression/christmas/tree/ToyCalendar.h"

#include "game/core/audio/PlacedSound.h"
#include "game/core/popups/PopupsManager.h"

REGISTER(ToyCalendar)

namespace {

constexpr float PULSE_SCALE = 1.1f;
constexpr float PULSE_TIME = 2;

}  // namespace

void ToyCalendar::SetPopupManager(PopupsManager& manager) { popupsManager = manager; }

void ToyCalendar::OnTouchEnd() {
  UnlockableItem::OnTouchEnd();
  ShowAdventCalendar();
}

void ToyCalendar::ShowAdventCalendar() const {
  if (!popupsManager || isDeactivated) return;
  popupsManager->ShowPopup(Popups::AdventCalendar);
  PlaySoundOfKind(UISounds::ButtonClick);
}

void ToyCalendar::EnableIdleAnimation(bool isEnabled) {
  isPulsateAnimEnabled = isEnabled;
  // Cut short on its way up or down, it would hang in the air.
  Tween::CompleteAll(this);
  PlayPulsateAnimation();
}

void ToyCalendar::PlayPulsateAnimation() {
  Tween::CancelAll(this);
  // The pulse swings between the present scale and 1.1, so it has to start from exactly 1.
  Object().SetLocalScale(1);
  if (isPulsateAnimEnabled) Tween::Scale(this, PULSE_SCALE, PULSE_TIME).Ease(EaseType::easeInOutSine).PingPong();
}

void ToyCalendar::ApplyAfterUnlockPosition() const { Object().SetLocalPosition(afterUnlockTransform->LocalPosition()); }

void ToyCalendar::Show(bool isEnabled) {
  if (isDeactivated) return;
  Tween::CancelAll(this);
  if (!isEnabled) {
    Object().SetLocalScale(1);
    ApplyAfterUnlockPosition();
    Tween::MoveLocal(this, moveTransform->LocalPosition(), 0.7f).Ease(EaseType::easeOutQuart);
    // Shrinking ends after 0.5 s, before the 0.7 s move, so the calendar is disabled once its
    // scale is 0.
    Tween::Scale(this, 0, 0.5f).Ease(EaseType::easeOutQuart).OnComplete(this, [this] { Disable(); });
    return;
  }
  Object().SetActive(true);
  Object().SetLocalScale(0);
  Object().SetLocalPosition(moveTransform->LocalPosition());
  // Takes 1 s against 0.6 s for the scale, so the pulse does not cut the growing short.
  Tween::MoveLocal(this, afterUnlockTransform->LocalPosition(), 1)
      .Ease(EaseType::easeOutBounce)
      .OnComplete(this, &ToyCalendar::PlayPulsateAnimation);
  Tween::Scale(this, 1, 0.6f).Ease(EaseType::easeOutBounce);
  PlaySoundOfKind(InteractionSounds::BoxDrop);
}

void ToyCalendar::HidePermanently(bool playAnimation) {
  // Show returns early when isDeactivated is set, so the flag must follow it.
  playAnimation ? Show(false) : Disable();
  isDeactivated = true;
}
