#pragma once

#include "engine/render/sprites/SpriteRenderer.h"

// Blinks the sprite on its object: by changing between two pictures, or with `useShaderInstead` by setting up the
// renderer's material, which must then be materials/blink.
class BlinkingLight : public Component {
  void OnLoaded() override;
  void OnStart() override;
  void OnUpdate() override;
  void Switch(bool on);

  OptionalAsset<Sprite> onSprite;
  OptionalAsset<Sprite> offSprite;
  float blinkInterval = 1;
  bool startOff = false;
  bool randomOnState = true;
  bool justOnSprite = false;  // Shows nothing while it is off.

  bool useShaderInstead = false;
  Color blinkColor = Color::WHITE;
  float speed = 3;
  float rotationSpeed = 0;

  Ref<SpriteRenderer> spriteRenderer;
  float blinkTimer = 0;
  bool isOn = false;
  DESIGNER_FIELDS(BlinkingLight, Component, onSprite, offSprite, blinkInterval, startOff, randomOnState, justOnSprite,
                  useShaderInstead, blinkColor, speed, rotationSpeed)
};
