#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/core/animators/ManualTween.h"

class Image;
class ParticleSystem;
class RectTransform;
class Template;

// The balloon meter. Each balloon raises it, pulses the icon and sends a star along a curve into it; full, the icon
// glows and keeps pulsing.
class FlyingProgressBar : public Component {
 public:
  // From a point on the screen. A position with an infinite part sends no star, as when balloons are lost.
  void SetProgress(float progress, Vec3 starParticlePos, std::function<void()> onStarTweenComplete);
  void UpdateBar(float deltaTime);
  void StopFillParticles();

  bool IsEnabled = true;
  bool IsFilled() const { return isFilled; }
  float Fill() const;
  // Again with every balloon once it is full.
  Event<> OnFillCompleted;

 private:
  void OnCreate() override;
  void UpdateProgress(float fill);
  void CompleteProgress();
  void UpdateGlow(float alpha);
  void CompleteGlow();
  void StartBalloonGlow();
  void StartBalloonPulse();

  Ref<Image> barFill;
  Ref<RectTransform> barTransform;
  float maxVisibleBarFill = 0.92f;
  float barFillTime = 0.4f;
  Ref<GameObject> icon;
  int balloonCollectAnimationLoops = 2;
  Ref<GameObject> balloonGlowParent;
  Ref<Image> balloonGlow1;
  Ref<Image> balloonGlow2;
  Ref<RectTransform> particles;
  Ref<ParticleSystem> fillParticles;
  float particlesOffset = 0;
  Ref<GameObject> completeParticles;
  Asset<Template> starParticlePrefab;
  Ref<ParticleSystem> starParticleEffect;
  Ref<Image> glow;
  float glowFadeTime = 0.6f;

  std::unique_ptr<FixedManualTween> progressTween;
  std::unique_ptr<FixedManualTween> glowFadeTween;
  Tween scaleTween;
  Tween starTween;
  bool isPlayingParticles = false;
  bool isFilled = false;
  Vec3 initialStarScale{0.25f};
  float fillRate = 0;
  DESIGNER_FIELDS(FlyingProgressBar, Component, barFill, barTransform, maxVisibleBarFill, barFillTime, icon,
                  balloonCollectAnimationLoops, balloonGlowParent, balloonGlow1, balloonGlow2, particles, fillParticles,
                  particlesOffset, completeParticles, starParticlePrefab, starParticleEffect, glow, glowFadeTime)
  SHOWN_STATE(Fill(), isFilled)
};
