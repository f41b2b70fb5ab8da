#pragma once

#include "game/core/animators/LerpPulse.h"

// Flashes an image or a sprite to another colour and back.
class LerpColor : public LerpPulse {
 public:
  void StartLerp();
  void StartLerp(float delay);
  void StartCustomLerp(LerpState state = LerpState::Lerp, float speed = 5, int count = 2);
  // Goes back to the start colour.
  void EndLerp();
  void ApplyColor(Color color);

  void OnStart() override;
  void OnUpdate() override;

 private:
  LerpState lerpState = LerpState::Neutral;
  Color startColor = Color::WHITE;
  Color endColor{1, 0, 0, 1};
  OptionalRef<Tintable> image;
  OptionalRef<Tintable> sprite;
  float lerpSpeed = 5;
  DESIGNER_FIELDS(LerpColor, LerpPulse, lerpState, startColor, endColor, image, sprite, lerpSpeed)
};
