#pragma once

#include "engine/scene/Component.h"

// Sets a number of images twinkling, each at its own moment. Each has a LerpScale and a LerpColor.
class AnimatedImage : public Component {
 public:
  void OnLoaded() override;
  void OnStart() override;

 private:
  std::vector<Ref<GameObject>> objList;
  float minDelay = 0;
  float maxDelay = 1;
  DESIGNER_FIELDS(AnimatedImage, Component, objList, minDelay, maxDelay)
};
