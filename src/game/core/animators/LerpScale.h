#pragma once

#include "engine/reflect/DesignerEvent.h"
#include "game/core/animators/LerpPulse.h"
#include "game/core/feedback/AnimationCurvesPrefab.h"

// Pulses, twinkles or pops its object's scale. Disabling it sets the scale to 1.
class LerpScale : public LerpPulse {
 public:
  struct CustomLerp {
    LerpState state = LerpState::Lerp;
    float pulsateSpeed = 5;
    int pulsateCount = 2;
    float scaleIncrease = 0.05f;
    float delay = 0;
  };

  void StartLerp();
  // Hides it for the delay, then twinkles.
  void StartLerp(float delay);
  void StartRandomScaleLerp();
  void StartCustomLerp() { StartCustomLerp(CustomLerp{}); }
  void StartCustomLerp(const CustomLerp& lerp);
  // Glides to `end` after the delay.
  void SetCustomLerp(Vec3 start, Vec3 end, float delay);
  // The scale stays where it is.
  void EndLerp();

  LerpState State() const { return lerpState; }
  bool IsComplete() const { return isComplete; }

  void OnLoaded() override;
  void OnCreate() override;
  void OnEnable() override { Prepare(); }
  void OnDisable() override { Object().SetLocalScale(1); }
  void OnUpdate() override;

  // When ScaleToCurve reaches the curve's end.
  DesignerEvent<> onComplete;

 private:
  bool FollowsCurve() const { return lerpState == LerpState::ScaleToCurve || lerpState == LerpState::LoopToCurve; }
  void Prepare();
  void ShowPulse();
  void Glide();
  void FollowCurve();

  LerpState lerpState = LerpState::Neutral;
  float scaleIncrease = 0.05f;
  float pulsateSpeed = 5;
  Vec3 customStartScale{0};
  Vec3 customEndScale{1};
  float customSpeed = 0;
  OptionalAsset<AnimationCurvesPrefab> animationCurvePrefab;
  AnimationCurves curve = AnimationCurves::Spring;
  float animationSpeed = 2;
  float amplitude = 1;

  bool isComplete = false;
  Vec3 startScale{1};
  Vec3 endScale{0};
  Curve selectedCurve;
  float animationTime = 0;
  float scale = 0;  // What the curve has added to the object's scale.
  float scaleVelocity = 0;
  DESIGNER_FIELDS(LerpScale, LerpPulse, lerpState, scaleIncrease, pulsateSpeed, customStartScale, customEndScale,
                  customSpeed, animationCurvePrefab, curve, animationSpeed, amplitude, onComplete)
};
