#pragma once

#include "engine/render/Renderer.h"

// Destroys its object some time after being told to. The seconds already counted stay counted.
class DestroyTimer : public Component {
 public:
  void DestroyIn(float seconds);
  void OnUpdate() override;

 private:
  float time = 0;
  float timer = 0;
  bool begin = false;
  DESIGNER_FIELDS(DestroyTimer, Component, time, begin)
};

// Destroys its object after `timer` seconds; never, if that is negative.
class DestroySelf : public Component {
 public:
  void OnUpdate() override;

 private:
  float timer = 1;
  DESIGNER_FIELDS(DestroySelf, Component, timer)
};

class DestroyIfInvisible : public Component, public VisibilityListener {
 public:
  void OnBecameInvisible() override { Object().Destroy(); }
  DESIGNER_FIELDS(DestroyIfInvisible, Component)
};
