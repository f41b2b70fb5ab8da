/*
 * Plays one showing of a collectable each time the object is switched on, from nothing up to an
 * endless pulse. A tap reports the kind that SetData stored, runs the showing backwards and
 * switches the object off, so the owner shows it again with SetActive. SetData touches neither the
 * tweens nor the listener.
 */
#include "game/progression/collectables/ui/CollectableButton.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/building/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/audio/SoundController.h"

REGISTER(CollectableButton)

namespace {

constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_TIME = 1;
constexpr float GLOW_TURN_TIME = 30;
constexpr float SUN_TURN_TIME = 40;
constexpr float SHADE = 0.7f;
constexpr float EFFECT_DROP = 0.5f;
constexpr float EFFECT_Z = -6;

}  // namespace

void CollectableButton::SetData(CollectableTypes newType, const Asset<Sprite>& sprite) {
  type = newType;
  collectableButton->GetComponent<Image>()->SetSprite(sprite);
}

void CollectableButton::OnEnable() {
  CancelTweens();
  collectableButton->Object().SetLocalScale(0);
  Tween::Scale(collectableButton, 1.f, SCALE_ANIM_DURATION).Ease(EaseType::easeOutQuad).OnComplete(this, [this] {
    Tween::Scale(collectableButton, PULSE_SCALE, PULSE_TIME).Ease(EaseType::easeInOutSine).PingPong();
  });
  for (const Ref<Image>& light : {glow, sunEffect}) {
    light->Object().SetLocalScale(0);
    Tween::Scale(light, 1.f, SCALE_ANIM_DURATION);
  }
  Tween::RotateBy(glow, -360, GLOW_TURN_TIME).Repeat();
  Tween::RotateBy(sunEffect, 360, SUN_TURN_TIME).Repeat();
  Tween::Alpha(fade, SHADE, FADE_ANIM_DURATION);
  collectableButton->onClick.Add(this, &CollectableButton::OnButtonClick);
  SoundController::Instance().PlayAnimalSound(AnimalSounds::EggHatch);
}

void CollectableButton::OnDisable() {
  if (collectableButton) collectableButton->onClick.Remove(this);
}

void CollectableButton::OnButtonClick() {
  // The listener goes first, so that a second tap during the fade cannot raise OnClick again.
  // OnEnable adds it back.
  collectableButton->onClick.Remove(this);
  SoundController::Instance().PlayAnimalSound(AnimalSounds::AnimalEggAppear);
  OnClick.Raise(type);
  // The pulse and the turning have no end of their own and would work against the shrinking below.
  CancelTweens();
  // The effect lives in the world and not on the canvas, so the button's place is converted: a
  // button at world (2, 3) gets its effect at (2, 2.5, -6).
  const Vec3 place = mainCamera->ScreenToWorld(RectTransform::Of(collectableButton->Object()).ScreenPosition());
  Instantiate(clickFxTemplate, {.position = Vec3(place.x, place.y - EFFECT_DROP, EFFECT_Z)});
  Tween::Scale(collectableButton, 0.f, SCALE_ANIM_DURATION).Ease(EaseType::easeOutQuad);
  for (const Ref<Image>& light : {glow, sunEffect}) Tween::Scale(light, 0.f, SCALE_ANIM_DURATION / 2);
  // At 0.5 s the fade outlasts the button's 0.4 s and the lights' 0.2 s, so nothing is cut off
  // when the object goes.
  Tween::Alpha(fade, 0, FADE_ANIM_DURATION).OnComplete(this, [this] { SetActive(false); });
}

void CollectableButton::CancelTweens() const {
  Tween::CancelAll(collectableButton);
  for (const Ref<Image>& image : {glow, sunEffect, fade}) Tween::CancelAll(image);
}
