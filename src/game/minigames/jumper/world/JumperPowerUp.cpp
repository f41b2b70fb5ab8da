/*
 * Plays the animations and sounds of the trampoline and the rocket. The trampoline goes off by
 * itself when something touches it, while the rocket idles until one of the two
 * PlayAnimationSequence calls. Both calls begin with LiftOff and finish in OnEngineShutOff, but
 * one gets there through the animation queue and the other through a timer.
 */
#include "game/minigames/jumper/world/JumperPowerUp.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/skeleton/components/SkeletonAnimation.h"

namespace MiniGames::Jumper {

REGISTER(JumperPowerUp)
REGISTER(JumperPowerUpTrampoline)
REGISTER(JumperPowerupRocket)

namespace {

constexpr float TRAMPOLINE_ANIMATION_SPEED = 1.5f;
constexpr float ENGINE_FADE_TIME = 0.5f;

}  // namespace

void JumperPowerUpTrampoline::OnStart() {
  powerUpAnimator->SetTimeScale(TRAMPOLINE_ANIMATION_SPEED);
  powerUpAnimator->Play(idleAnim, true);
}

void JumperPowerUpTrampoline::OnTriggerEnter2D(Collider2D&) {
  // With the collider off, the trampoline does not go off again on a further touch.
  col->SetEnabled(false);
  PlaySoundOfKind(MinigameSounds::JumperTrampoline);
  powerUpAnimator->Play(jumpAnim);
  powerUpAnimator->State().AddAnimation(0, idleAnim, true);
}

void JumperPowerupRocket::OnStart() { powerUpAnimator->Play(idleAnim, true); }

void JumperPowerupRocket::OnUpdate() {
  // The sound comes from an object of its own, so it is moved along with the rocket each frame.
  if (const Ref<AudioSource> source = engine.Source()) source->Object().SetPosition(Object().Position());
}

void JumperPowerupRocket::PlayAnimationSequence() {
  LiftOff();
  // The shut-off hangs on the start of the end animation, not on this call, so that the engine is
  // heard until the queue gets there.
  powerUpAnimator->State().AddAnimation(0, endAnim, false)->started.Add(this, &JumperPowerupRocket::OnEngineShutOff);
}

void JumperPowerupRocket::PlayAnimationSequence(float activeDuration) {
  LiftOff();
  // Here the active loop runs until the time is up, and PlayEndAnim then cuts it short.
  CallAfter(activeDuration, &JumperPowerupRocket::PlayEndAnim);
}

void JumperPowerupRocket::LiftOff() {
  PlaySoundOfKind(MinigameSounds::JumperRocketStart);
  engine.Play(*this, MinigameSounds::JumperRocketEngine, {.fadeDuration = ENGINE_FADE_TIME});
  powerUpAnimator->Play(startAnim);
  powerUpAnimator->State().AddAnimation(0, activeAnim, true);
}

void JumperPowerupRocket::PlayEndAnim() {
  powerUpAnimator->Play(endAnim);
  OnEngineShutOff();
}

void JumperPowerupRocket::OnEngineShutOff() {
  PlaySoundOfKind(MinigameSounds::JumperRocketEnd);
  engine.Stop(ENGINE_FADE_TIME);
}

}  // namespace MiniGames::Jumper
