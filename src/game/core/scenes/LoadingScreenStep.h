#pragma once

#include "engine/scene/Component.h"

class Image;

// One paw print of the loading screen's walk. The links close into a ring.
class LoadingScreenStep : public Component {
 public:
  // Shows this print in full and its neighbours faintly, but none across the walk's two ends.
  void Tread(bool isFirst, bool isFinal);
  void StartFadeOut();

 private:
  Ref<LoadingScreenStep> last;
  Ref<LoadingScreenStep> next;
  Ref<Image> stepImage;
  DESIGNER_FIELDS(LoadingScreenStep, Component, last, next, stepImage)
};
