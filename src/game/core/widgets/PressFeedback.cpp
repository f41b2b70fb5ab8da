/*
 * Pressing, releasing and disabling all drive the scale of `body`, so each first cancels the
 * tweens that are running on it.
 */
#include "game/core/widgets/PressFeedback.h"

#include "engine/animation/Tween.h"
#include "engine/ui/widgets/Control.h"
#include "game/core/audio/SoundController.h"

REGISTER(PressFeedback)

namespace {

constexpr float SQUASH_TIME = 0.07f;
constexpr float WOBBLE_TIME = 0.6f;

}  // namespace

void PressFeedback::OnPointerDown(const PointerEvent&) {
  const Ref<Control> control = GetComponent<Control>();
  // An object without a Control always reacts.
  if (control && !(control->IsEnabled() && control->IsInteractable())) return;
  Tween::CancelAll(body);
  // Half of the way is taken at once, so that even the briefest tap is seen.
  body->SetLocalScale(Vec3((pressedScale + 1.f) / 2.f, 1));
  // With a pressed width of 0.9 the squash starts from 0.95.
  Tween::Scale(body, Vec3(pressedScale, 1), SQUASH_TIME).Ease(EaseType::easeOutQuad).IgnoreTimeScale();
  const Ref<SoundController> sounds = SoundController::Current();
  if (sounds && volume > 0) sounds->PlayUISound(sound, {.volume = volume});
}

void PressFeedback::OnPointerUp(const PointerEvent&) {
  // The control is not asked here, so the body also recovers if it was disabled during the press.
  Tween::CancelAll(body);
  Tween::Scale(body, 1, WOBBLE_TIME).Ease(EaseType::easeOutElastic).IgnoreTimeScale();
}

void PressFeedback::OnDisable() {
  if (!body) return;
  Tween::CancelAll(body);
  // Set at once, or a cancelled tween would leave the body squashed when it appears again.
  body->SetLocalScale(1);
}
