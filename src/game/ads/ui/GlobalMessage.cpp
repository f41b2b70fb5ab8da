/*
 * Shows a timed message and a dimming layer on one shared object. Show restarts the timer that
 * OnUpdate runs to VIDIBLE_TIME, and both hiding paths end in SwitchOffIfEmpty, which turns the
 * object off once neither part is up.
 */
#include "game/ads/ui/GlobalMessage.h"

#include "engine/animation/Tween.h"
#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER(GlobalMessage)

namespace {

constexpr float VISIBLE_TIME = 4;
constexpr float FADE_DURATION = 0.3f;
constexpr float FADE_ALPHA = 0.8f;
constexpr float PULSE_SCALE = 0.9f;
constexpr float PULSE_TIME = 0.8f;

}  // namespace

void GlobalMessage::OnCreate() {
  if (ClaimInstance()) {
    Object().KeepAcrossScenes();
    Tween::Scale(fadeLabel, fadeLabel->Object().LocalScale() * PULSE_SCALE, PULSE_TIME).PingPong();
  }
  // Goes to the holder of the single place, so a second copy clears that one's message and fade.
  Instance().HideMessage();
  Instance().HideFade();
}

void GlobalMessage::OnUpdate() {
  currentTime += Time::Delta();
  if (currentTime >= VISIBLE_TIME) HideMessage();
}

void GlobalMessage::Show(const std::string& message) {
  if (!Strings::Trim(message).empty()) label->SetText(message);
  currentTime = 0;
  messagePanel->SetActive(true);
  Object().SetActive(true);
}

void GlobalMessage::HideMessage() {
  currentTime = 0;
  messagePanel->SetActive(false);
  SwitchOffIfEmpty();
}

void GlobalMessage::ToggleFade(bool isEnabled) {
  const bool isUp = fade->Object().IsActiveSelf();
  if (!isEnabled && !isUp) return;
  // Also stops a running fade-out, whose completion would hide the layer again.
  Tween::CancelAll(fade);
  if (!isEnabled) {
    Tween::Alpha(fade, 0, FADE_DURATION).OnComplete(this, &GlobalMessage::HideFade);
    return;
  }
  // A layer still fading out keeps its alpha, so it brightens or dims without a jump.
  if (!isUp) fade->SetAlpha(0);
  fade->Object().SetActive(true);
  Object().SetActive(true);
  Tween::Alpha(fade, FADE_ALPHA, FADE_DURATION);
}

void GlobalMessage::HideFade() {
  fade->Object().SetActive(false);
  SwitchOffIfEmpty();
}

void GlobalMessage::SwitchOffIfEmpty() {
  if (!messagePanel->IsActiveSelf() && !fade->Object().IsActiveSelf()) Object().SetActive(false);
}
