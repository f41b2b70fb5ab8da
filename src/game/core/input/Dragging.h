#pragma once

#include "engine/scene/Component.h"
#include "game/core/input/QuobTouch.h"

class Rigidbody;
class SpringJoint;

// An anchor that follows a finger across the plane at depth `z`, and draws a body after it on its spring.
class Dragging : public Component {
 public:
  void dragObject(Ref<Rigidbody> body, SharedTouch finger);
  void stopDragging();

 private:
  void OnUpdate() override;

  Ref<SpringJoint> joint;
  float z = 0;
  SharedTouch touch;  // Only while it is dragging.
  DESIGNER_FIELDS(Dragging, Component, joint, z)
};
