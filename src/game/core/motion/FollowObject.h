#pragma once

#include "engine/scene/Component.h"

// Keeps its object at another's place, without taking on that one's turn and scale as a child would.
class FollowObject : public Component {
 public:
  Ref<GameObject> ObjectToFollow() const { return objectToFollow; }
  // None leaves it where it is.
  void SetObjectToFollow(Ref<GameObject> value) { objectToFollow = value; }
  Vec3 FollowOffset() const { return followOffset; }
  void SetFollowOffset(Vec3 value) { followOffset = value; }

 private:
  void OnLateUpdate() override;

  OptionalRef<GameObject> objectToFollow;
  Vec3 followOffset{0};
  DESIGNER_FIELDS(FollowObject, Component, objectToFollow, followOffset)
};
