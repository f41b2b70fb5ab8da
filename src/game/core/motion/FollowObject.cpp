/*
 * Adds the offset in world axes, so the followed object's turn never swings it.
 */
#include "game/core/motion/FollowObject.h"

REGISTER(FollowObject)

void FollowObject::OnLateUpdate() {
  if (objectToFollow) Object().SetPosition(objectToFollow->Position() + followOffset);
}
