/*
 * Declares a component that waits, then swings an object between startPos and changing random
 * points.
 */
#pragma once

#include "game/core/animators/LerpPulse.h"

class RectTransform;

// Fixed has no branch in OnUpdate, so in that state nothing moves.
NAMED_ENUM(LerpPositionState, Delay, Random, Fixed)

// Drifts a rectangle out to random places inside another, and back.
class LerpPosition : public LerpPulse {
 public:
  void StartWithDelay(float delay, LerpPositionState next);
  void StartRandomLerp();
  void StartDelayedLerp();

  void OnUpdate() override;

 private:
  Ref<RectTransform> bounds;
  Ref<GameObject> obj;
  // A local position set by the designer; it is not read from the object.
  Vec3 startPos{0};
  Vec3 endPos{0};
  float lerpSpeed = 5;
  LerpPositionState lerpState = LerpPositionState::Delay;
  LerpPositionState nextLerpState = LerpPositionState::Delay;
  DESIGNER_FIELDS(LerpPosition, LerpPulse, bounds, obj, startPos, endPos, lerpSpeed, lerpState, nextLerpState)
};
