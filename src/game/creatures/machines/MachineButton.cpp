/*
 * Turns a touch into a click or a cancel, and lets the start button act on it. OnTouch sinks the
 * cap, and OnUpdate waits for the touch to end, judges it and lets the cap rise.
 */
#include "game/creatures/machines/MachineButton.h"

#include "engine/animation/Tween.h"
#include "game/core/audio/PlacedSound.h"
#include "game/creatures/machines/Machine.h"

REGISTER(MachineButton)
REGISTER(ButtonMachineStart)

namespace {

constexpr float CLICK_PIXELS = 50;
constexpr float PRESSED_SCALE = 0.82f;
constexpr float PRESS_TIME = 0.15f;

}  // namespace

void MachineButton::OnTouch(const SharedTouch& touch) {
  Touchable::OnTouch(touch);
  ScaleCap(PRESSED_SCALE);
}

void MachineButton::OnUpdate() {
  if (!TouchConcluded()) return;
  // From (100, 100) to (130, 140) is exactly 50 pixels, which already cancels.
  const bool stayed = glm::distance(Vec2(activeTouch->screenPos), firstTouchPos) < CLICK_PIXELS;
  state = stayed ? ButtonState::Clicked : ButtonState::Canceled;
  OnTouchEnd();
  ScaleCap(1);
}

void MachineButton::ScaleCap(float scale) {
  // A quick tap can lift before the sinking is done, and two tweens would then pull at the same
  // scale.
  Tween::CancelAll(cap);
  Tween::Scale(cap, scale, PRESS_TIME).Ease(EaseType::easeOutBack);
}

void ButtonMachineStart::OnUpdate() {
  MachineButton::OnUpdate();
  if (!HasClicked()) return;
  PlaySoundOfKind(UISounds::ButtonClick);
  machine->TryBeginMatching(true);
}
