/*
 * Runs a back-and-forth scale tween, begun on each enabling with autoRun, else once on start.
 */
#include "game/core/animators/PulsateAnimation.h"

#include "engine/animation/Tween.h"

REGISTER(PulsateAnimation)

void PulsateAnimation::OnEnable() {
  startScale = objectToPulsate->LocalScale();
  if (autoRun) Pulsate();
}

void PulsateAnimation::OnStart() {
  if (!autoRun) Pulsate();
}

void PulsateAnimation::OnDisable() {
  if (!autoRun || !objectToPulsate) return;
  // Without this reset the next OnEnable would store a half-swollen scale as startScale.
  Tween::CancelAll(objectToPulsate);
  objectToPulsate->SetLocalScale(startScale);
}

void PulsateAnimation::Pulsate() {
  Tween::Scale(objectToPulsate, scale, time).Ease(EaseType::easeInOutSine).PingPong();
}
