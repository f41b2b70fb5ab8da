#pragma once

#include "engine/scene/Component.h"

// Makes an object swell and shrink for ever: from its start on, or with `autoRun` whenever it is enabled.
class PulsateAnimation : public Component {
 public:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void Pulsate();

  Ref<GameObject> objectToPulsate;
  float time = 0.6f;
  float scale = 1.1f;
  bool autoRun = false;
  Vec3 startScale{1};
  DESIGNER_FIELDS(PulsateAnimation, Component, objectToPulsate, time, scale, autoRun)
};
