/*
 * Runs the power-up on a cloud: it floats, answers one tap and then plays a light effect. The tap
 * only raises an event; the effect starts when the owner calls PlayUseAnimation. From there each
 * tween starts the next, through growing, pulsing and shrinking, and the last one hides the object
 * and lets it be used again.
 */
#include "game/minigames/merge/board/MergePowerUp.h"

#include "engine/animation/Tween.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/render/sprites/SpriteRenderer.h"

namespace MiniGames::Merge {

REGISTER(MergePowerUp)

void MergePowerUp::Spawn() {
  Object().SetActive(true);
  powerUpCloud->Object().SetActive(true);
  mergeLight->Object().SetActive(false);
  Object().SetLocalPosition(powerUpInitialPos);
  Object().SetLocalScale(1);
  capsuleCollider->SetEnabled(true);
  Tween::MoveLocal(Object(), powerUpCloudFloatPos, 3).Ease(EaseType::easeInOutQuad).PingPong();
}

void MergePowerUp::OnPointerClick(const PointerEvent&) {
  if (IsPowerUpUsed) return;
  // This stops the floating too, so the power-up stays where it was tapped.
  Tween::CancelAll(Object());
  Object().SetLocalScale(1);
  Tween::Scale(Object(), powerUpScaleOnTap, 0.15f).Ease(EaseType::easeOutSine).PingPong(1);
  PlayTapParticles();
  OnPowerUpTap.Raise();
}

void MergePowerUp::PlayUseAnimation() {
  Tween::CancelAll(Object());
  Object().SetLocalScale(1);
  GameObject& light = mergeLight->Object();
  Tween::CancelAll(light);
  light.SetActive(true);
  light.SetLocalScale(0);
  // Brings back the alpha that HideMergeLight may have taken away in an earlier use.
  mergeLight->SetColor(Color::WHITE);
  Object().SetLocalPosition(powerUpInitialPos);
  powerUpCloud->Object().SetActive(false);
  powerCloudParticles->PlayParticles(true);
  Tween::Scale(light, mergeLightInitScale, 0.5f).Ease(EaseType::easeOutBounce).OnComplete(this, [this] {
    Tween::Scale(mergeLight->Object(), mergeLightPulsateScale, 0.45f)
        .Ease(EaseType::easeInOutQuad)
        .PingPong(1)
        .OnComplete(this, &MergePowerUp::EndPowerUpEffect);
  });
}

void MergePowerUp::EndPowerUpEffect() {
  Tween::Scale(mergeLight->Object(), 0, 0.5f).Ease(EaseType::easeOutQuad).OnComplete(this, [this] {
    // Taps count again only now, when the whole effect is over.
    IsPowerUpUsed = false;
    mergeLight->Object().SetActive(false);
    Object().SetActive(false);
    Object().SetLocalScale(1);
    Object().SetLocalPosition(powerUpInitialPos);
  });
}

void MergePowerUp::HideMergeLight() {
  // Only the colour changes, so the running tweens still reach EndPowerUpEffect and its clean-up.
  if (mergeLight->Object().IsActiveSelf()) mergeLight->SetColor(Color::WHITE.WithAlpha(0));
}

// Reaches the same end as EndPowerUpEffect but at once. The light's tweens are cancelled as well,
// or their chain would go on after the reset.
void MergePowerUp::ResetReferences() {
  IsPowerUpUsed = false;
  Tween::CancelAll(Object());
  Tween::CancelAll(mergeLight->Object());
  mergeLight->Object().SetActive(false);
  Object().SetActive(false);
  Object().SetLocalScale(1);
  Object().SetLocalPosition(powerUpInitialPos);
}

}  // namespace MiniGames::Merge
