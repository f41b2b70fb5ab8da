/*
 * Moves an object between a fixed start and a random end, choosing a new end after each round
 * trip.
 */
#include "game/core/animators/LerpPosition.h"

#include "engine/base/maths/Random.h"
#include "engine/ui/RectTransform.h"

REGISTER(LerpPosition)

void LerpPosition::StartWithDelay(float delay, LerpPositionState next) {
  BeginDelay(delay);
  lerpState = LerpPositionState::Delay;
  nextLerpState = next;
}

void LerpPosition::StartRandomLerp() {
  // Half the size each way from the centre: bounds of 200 by 100 give x from -100 to 100 and y
  // from -50 to 50.
  const Vec2 reach = bounds->LocalRect().Size() / 2.f;
  endPos = {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y), 0};
  lerpState = LerpPositionState::Random;
}

void LerpPosition::StartDelayedLerp() {
  // Any other next state leaves lerpState at Delay, so the object stays put.
  if (nextLerpState == LerpPositionState::Random) StartRandomLerp();
}

void LerpPosition::OnUpdate() {
  if (lerpState == LerpPositionState::Random) {
    // The new end is chosen as the timer rewinds, when the object is back near startPos, so it
    // does not jump. With lerpCount 0 this goes on for ever; otherwise movement stops after that
    // many trips.
    if (StepPulse(lerpSpeed)) StartRandomLerp();
    if (!IsOutOfPulses()) obj->SetLocalPosition(Math::Lerp(startPos, endPos, Swing()));
  } else if (lerpState == LerpPositionState::Delay && StepDelay()) {
    StartDelayedLerp();
  }
}
