#pragma once

#include <functional>

#include "engine/animation/Curve.h"

// A number that eases towards a target, and moves only when its owner steps it.
class ManualTween {
 public:
  using OnTween = std::function<void(float value)>;
  using OnComplete = std::function<void()>;
  using EaseFunction = std::function<float(float start, float end, float progress)>;

  ManualTween(EaseType ease, float value, OnTween onUpdate = nullptr, OnComplete onComplete = nullptr);

  // Starts from the current value. With no duration it records the target and stays where it is.
  void SetTarget(float target, float duration, EaseType easeType);
  void ChangeEase(EaseType easeType) { currentEaseType = easeType; }
  // Returns the new value. `onUpdate` may set another target, which keeps the tween running.
  float UpdateTween(float step);

  EaseType CurrentEaseType() const { return currentEaseType; }
  bool IsChanging() const { return isChanging; }
  float CurrentValue() const { return currentValue; }
  float StartValue() const { return startValue; }
  float TargetValue() const { return targetValue; }
  float ChangeDuration() const { return changeDuration; }
  float GetLeftTime() const { return changeDuration - changeTime; }

  static EaseFunction GetEaseFunc(EaseType easeType);
  static float TweenOnCurve(float start, float end, const Curve& curve, float progress);

 protected:
  float changeDuration = 0;

 private:
  void UpdateIsChanging() { isChanging = changeDuration > 0 && changeTime < changeDuration; }

  EaseType currentEaseType;
  OnTween onUpdate;
  OnComplete onComplete;
  float changeTime = 0;
  bool isChanging = false;
  float currentValue;
  float targetValue;
  float startValue;
};

// One whose every change takes the same time and stays within limits.
class FixedManualTween : public ManualTween {
 public:
  FixedManualTween(EaseType ease, float minValue, float maxValue, float duration, OnTween onUpdate = nullptr,
                   OnComplete onComplete = nullptr);

  void SetTarget(float target);
  // Starts the change over, from the current value.
  void ChangeMaxValue(float value);

 private:
  float minValue;
  float maxValue;
  float duration;
};
