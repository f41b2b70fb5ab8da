/*
 * Holds the finger's shared touch and moves its own object to it each frame, while the joint ties
 * the body to that object.
 */
#include "game/core/input/Dragging.h"

#include "engine/physics/3d/SpringJoint.h"
#include "engine/render/Camera.h"

REGISTER(Dragging)

void Dragging::dragObject(Ref<Rigidbody> body, SharedTouch finger) {
  joint->SetConnectedBody(body);
  touch = std::move(finger);
}

// The caller has to end the drag: a lifted finger does not do it here.
void Dragging::stopDragging() {
  joint->SetConnectedBody(nullptr);
  touch = nullptr;
}

void Dragging::OnUpdate() {
  if (touch) Object().SetPosition(Camera::Main()->ScreenToPlane(touch->touch.position, z));
}
