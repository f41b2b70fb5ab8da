#pragma once

#include "engine/animation/Tween.h"

// Fades a sprite in and out for ever.
class LoopAlpha : public Component {
 public:
  void StartLooping();
  void StopLooping() { Tween::CancelAll(this); }

  void OnStart() override;

 private:
  Tween Fade(float from, float to);
  void Loop() { Fade(startAlpha, endAlpha).PingPong(); }

  Ref<Tintable> spriteRenderer;
  float startAlpha = 1;
  float endAlpha = 0;
  float time = 1;  // For each way.
  bool autoStart = true;
  bool randomPhase = false;
  DESIGNER_FIELDS(LoopAlpha, Component, spriteRenderer, startAlpha, endAlpha, time, autoStart, randomPhase)
};
