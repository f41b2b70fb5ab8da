#pragma once

#include "engine/scene/Component.h"

class Image;
class Text;

// Shows a value from 0 to 1 as a filled image and, if it has a text, in per cent.
class ProgressBar : public Component {
 public:
  float Value() const { return value; }
  void SetValue(float wanted);
  // Shows the value, also on an object that was never active.
  void Refresh();

  void OnCreate() override { Refresh(); }
  void OnUpdate() override;

  Event<float> onValueChanged;
  // Once, a frame after the full bar was first shown. Both events then lose their listeners.
  Event<> onDone;

 private:
  enum class Stage { Filling, Full, Done };

  Ref<Image> fill;
  OptionalRef<Text> percentText;
  float value = 0;
  Stage stage = Stage::Filling;
  DESIGNER_FIELDS(ProgressBar, Component, fill, percentText, value)
};
