#pragma once

#include "engine/scene/SingleInstance.h"

class Image;
class Text;

// A short message over everything else, which goes by itself or at a touch, and a dimming layer for waits.
// It lasts through scene changes, and its object is active only while one of the two is up.
class GlobalMessage : public Component, public SingleInstance<GlobalMessage> {
 public:
  static constexpr const char* AD_NOT_AVAILABLE_MESSAGE = "Ad not available";

  static bool IsActive() { return Current() && Current()->Object().IsActiveSelf(); }

  // A blank text shows the last message again.
  void Show(const std::string& message);
  void HideMessage();
  void HideOnClick() { HideMessage(); }
  void ToggleFade(bool isEnabled);
  void HideFade();

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void SwitchOffIfEmpty();

  Ref<Text> label;
  Ref<GameObject> messagePanel;
  Ref<Image> fade;
  Ref<Text> fadeLabel;
  float currentTime = 0;
  DESIGNER_FIELDS(GlobalMessage, Component, label, messagePanel, fade, fadeLabel)
  DESIGNER_ACTIONS(&GlobalMessage::Show, &GlobalMessage::HideOnClick, &GlobalMessage::ToggleFade)
};
