/*
 * Fades a sprite's alpha back and forth with tweens, optionally from a random starting point.
 */
#include "game/core/animators/LoopAlpha.h"

#include "engine/base/maths/Random.h"

REGISTER(LoopAlpha)

void LoopAlpha::OnStart() {
  spriteRenderer->SetAlpha(randomPhase ? Random::Range(endAlpha, startAlpha) : startAlpha);
  if (autoStart) StartLooping();
}

void LoopAlpha::StartLooping() {
  if (randomPhase) {
    // Fades from the random alpha to startAlpha first, because Loop begins there and would
    // otherwise jump.
    Fade(spriteRenderer->Alpha(), startAlpha).OnComplete(this, &LoopAlpha::Loop);
  } else {
    Loop();
  }
}

Tween LoopAlpha::Fade(float from, float to) {
  // The tween belongs to this component, which is how StopLooping finds it to cancel.
  return Tween::Value(this, from, to, time).OnUpdate(this, [this](float alpha) { spriteRenderer->SetAlpha(alpha); });
}
