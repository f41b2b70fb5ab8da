#pragma once

#include "engine/scene/Component.h"
#include "engine/skeleton/AnimationRef.h"

// A designer's tool: shows one animation on its object's skeleton, and follows each change of its fields.
class AnimationPreview : public Component {
 public:
  void up();
  void replay();

  OptionalAnimationRef refAni;
  bool loop = false;
  float timeScale = 1;

 private:
  void OnUpdate() override { up(); }

  AnimationRef copyAni;
  bool loopCopy = false;

  DESIGNER_ACTIONS(&AnimationPreview::replay)
  DESIGNER_FIELDS(AnimationPreview, Component, refAni, loop, timeScale)
};
