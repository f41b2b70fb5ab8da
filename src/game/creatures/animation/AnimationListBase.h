#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/creatures/animation/SpineAnimationsController.h"

// The base of the components that hold a skeleton's animations and the controller that plays them.
class AnimationListBase : public Component {
 public:
  virtual Ref<SpineAnimationsController> Init() { return nullptr; }
  // Empty before Init.
  Ref<SpineAnimationsController> Actions() const { return actions.get(); }

 protected:
  // Asking again for the same skeleton gives the same controller, so those who hold it can go on using it.
  Ref<SpineAnimationsController> CreateActions(Ref<SkeletonAnimation> skeleton);

 private:
  std::unique_ptr<SpineAnimationsController> actions;
  DESIGNER_FIELDS(AnimationListBase, Component)
};
