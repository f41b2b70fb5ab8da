/*
 * Eases a number towards a target as the caller passes in time, reporting progress through
 * optional callbacks. SetTarget begins a change, and each UpdateTween moves it on and returns the
 * value. FixedManualTween adds a range and one duration for all its changes.
 */
#include "game/core/animators/ManualTween.h"

#include "engine/base/maths/Math.h"

ManualTween::ManualTween(EaseType ease, float value, OnTween onUpdate, OnComplete onComplete)
    : currentEaseType(ease),
      onUpdate(std::move(onUpdate)),
      onComplete(std::move(onComplete)),
      currentValue(value),
      targetValue(value),
      startValue(value) {}

void ManualTween::SetTarget(float target, float duration, EaseType easeType) {
  ChangeEase(easeType);
  changeDuration = duration;
  changeTime = 0;
  // Starting from the current value avoids a jump when the target changes midway: a tween from 0
  // to 10 that has reached 5 and is sent to 20 runs from 5 to 20.
  startValue = currentValue;
  targetValue = target;
  UpdateIsChanging();
}

float ManualTween::UpdateTween(float step) {
  if (!isChanging) return currentValue;
  changeTime += step;
  currentValue = GetEaseFunc(currentEaseType)(startValue, targetValue, changeTime / changeDuration);
  UpdateIsChanging();
  if (onUpdate) onUpdate(currentValue);
  if (!isChanging) {
    // The last step may pass the end, as 1.2 seconds of a 1-second change gives progress 1.2.
    // Storing the target makes the value exact before onComplete runs.
    currentValue = targetValue;
    if (onComplete) onComplete();
  }
  return currentValue;
}

ManualTween::EaseFunction ManualTween::GetEaseFunc(EaseType easeType) {
  // Captures the ease by value, so the returned function stays valid after this call.
  return [easeType](float start, float end, float progress) {
    return Math::LerpUnclamped(start, end, Eased(easeType, progress));
  };
}

float ManualTween::TweenOnCurve(float start, float end, const Curve& curve, float progress) {
  return Math::LerpUnclamped(start, end, curve.Evaluate(progress));
}

FixedManualTween::FixedManualTween(EaseType ease, float minValue, float maxValue, float duration, OnTween onUpdate,
                                   OnComplete onComplete)
    : ManualTween(ease, Math::Clamp(0, minValue, maxValue), std::move(onUpdate), std::move(onComplete)),
      minValue(minValue),
      maxValue(maxValue),
      duration(duration) {
  // A base class member, so it cannot be set in the initializer list. The starting value is the
  // one in range nearest 0: 3 for 3 to 10, and 0 for -5 to 5.
  changeDuration = duration;
}

void FixedManualTween::SetTarget(float target) {
  ManualTween::SetTarget(Math::Clamp(target, minValue, maxValue), duration, CurrentEaseType());
}

void FixedManualTween::ChangeMaxValue(float value) {
  maxValue = value;
  // Clamps the target again and restarts the change at full duration. A target of 8 under a new
  // maximum of 5 becomes 5, and raising the maximum later does not bring 8 back.
  SetTarget(TargetValue());
}
