/*
 * Checks its pictures on loading, then either hands the blinking to the material and pauses its
 * own update, or swaps sprites by a timer.
 */
#include "game/rooms/scenery/BlinkingLight.h"

#include "engine/base/maths/Random.h"
#include "engine/base/routines/Time.h"

REGISTER(BlinkingLight)

void BlinkingLight::OnLoaded() {
  if (!Object().GetComponent<SpriteRenderer>()) throw BadContent("a BlinkingLight needs a SpriteRenderer");
  if (!useShaderInstead && !onSprite) throw BadContent("a BlinkingLight needs an onSprite, or useShaderInstead");
}

void BlinkingLight::OnStart() {
  spriteRenderer = Object().GetComponent<SpriteRenderer>();
  if (useShaderInstead) {
    MaterialProperties& properties = spriteRenderer->Properties();
    properties.SetColor("_TintColor", blinkColor);
    properties.SetFloat("_BlinkSpeed", speed);
    properties.SetFloat("_Rotation", rotationSpeed);
    // The material blinks by itself: the frame has nothing to do here, ever.
    PauseHook(FrameHook::Update);
  } else {
    // startOff wins over chance; with neither set, the light starts on.
    Switch(!startOff && (!randomOnState || Random::Chance(0.5f)));
  }
}

void BlinkingLight::OnUpdate() {
  if (blinkTimer >= blinkInterval) {
    Switch(!isOn);
    // Subtracting keeps the overshoot: at 1.02 with an interval of 1, 0.02 carries over and the
    // rhythm does not drift.
    blinkTimer -= blinkInterval;
  }
  blinkTimer += Time::Delta();
}

void BlinkingLight::Switch(bool on) {
  isOn = on;
  spriteRenderer->SetSprite(on ? onSprite : offSprite);
  // Overrides even an offSprite that is set.
  if (!on && justOnSprite) spriteRenderer->SetSprite(nullptr);
}
