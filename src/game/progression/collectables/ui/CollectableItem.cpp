/*
 * Runs a collectable from its arrival to its first touch. EnableAnimations opens it to touch and
 * starts the glow and the beckoning routine; OnTouch closes it, ends both and tells the listeners,
 * who decide what becomes of it.
 */
#include "game/progression/collectables/ui/CollectableItem.h"

#include "engine/animation/Tween.h"
#include "engine/base/maths/Random.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/building/Template.h"
#include "game/core/audio/SoundController.h"

REGISTER(CollectableItem)

namespace {

constexpr float GLOW_BLINK_TIME = 0.75f;
constexpr float GLOW_TURN_TIME = 2;
constexpr float GLOW_SHRINK = 0.8f;
constexpr float GLOW_SHRINK_TIME = 2.5f;
constexpr float GLOW_FADE_TIME = 0.5f;
constexpr float TILT = 45;
constexpr float TILT_TIME = 0.25f;
constexpr float BECKON_PERIOD = 10;

}  // namespace

void CollectableItem::EnableAnimations() {
  isInteractable = true;
  trail->Object().SetActive(false);
  Tween::Alpha(glow, 0, GLOW_BLINK_TIME).PingPong();
  Tween::RotateLocal(glow, TILT, GLOW_TURN_TIME).PingPong();
  Tween::Scale(glow, GLOW_SHRINK, GLOW_SHRINK_TIME).PingPong();
  Sparkle(Object().Parent());
  beckoning = StartRoutine(Beckon());
}

// Beckoning passes the item's parent, so the effect stays behind; a touch passes the item itself,
// so the effect travels with it.
void CollectableItem::Sparkle(Ref<GameObject> parent) const {
  Instantiate(fxTemplate, {.parent = parent, .position = Object().Position() + fxTemplatePosOffset});
}

Routine CollectableItem::Beckon() {
  // The random wait keeps items that were enabled together from wiggling in step. With the wait in
  // the loop, the first wiggle comes after 10 to 20 s.
  co_await Seconds(Random::Range(0.f, BECKON_PERIOD));
  while (true) {
    co_await Seconds(BECKON_PERIOD);
    Sparkle(Object().Parent());
    Tween::RotateLocal(this, TILT, TILT_TIME).Ease(EaseType::easeOutCubic).OnComplete(this, [this] {
      Tween::RotateLocal(this, -TILT, 2 * TILT_TIME).Ease(EaseType::easeInOutQuad).PingPong(1).OnComplete(this, [this] {
        Tween::RotateLocal(this, 0, TILT_TIME).Ease(EaseType::easeOutCubic);
      });
    });
  }
}

void CollectableItem::OnTouch(const SharedTouch&) {
  // The flag is read and cleared in one step: a touch before EnableAnimations and one after the
  // first both end here.
  if (!std::exchange(isInteractable, false)) return;
  trail->Object().SetActive(true);
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalEggAppear);
  Sparkle(Object());
  beckoning.Stop();
  // Cancelled before OnTouched is raised, so that tweens which a listener starts on the item are
  // left running.
  Tween::CancelAll(this);
  Tween::CancelAll(glow);
  Tween::Alpha(glow, 0, GLOW_FADE_TIME);
  OnTouched.Raise();
}
